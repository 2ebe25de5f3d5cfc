/*
 * Shows a payment in two linked parts. SpawnCoins creates the burst and aims it at the target
 * counter; the first particle to land starts AnimatePulsing, which writes interim numbers into the
 * counter's label and ends by letting the counter write its own text. The counter can vanish at
 * any frame, so it is looked up anew through Target after each wait. OnDisable cuts the show short
 * and restores the counter's look.
 */
#include "lobby/ui/lobby_ui_reward_coins_drawer.h"

#include <algorithm>
#include <cmath>

#include "framework/audio/audio_manager.h"
#include "level_ui/counters/i_ui_counter_display.h"
#include "level_ui/counters/ui_money_display.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/math/mathf.h"
#include "platform/tween/tween.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_particle_emitter.h"

namespace Lobby {

namespace {

using ::UI::IUICounterDisplay;

// The object a counter pulses: its label's holder.
platform::GameObject* PulsedObject(IUICounterDisplay& counter) {
    platform::Transform* t = counter.CounterObject();
    return t ? &t->gameObject() : nullptr;
}

// The target is held as a component, so its counter interface is found by a cast across, which
// gives null for a null or unrelated component.
IUICounterDisplay* AsCounter(platform::Component* c) { return dynamic_cast<IUICounterDisplay*>(c); }

void Punch(platform::Transform& t, platform::Vector3 startSize) {
    // A running punch is ended and the size restored first; otherwise a new punch would take a
    // half-swollen size as its base and the counter could drift.
    platform::Tween::Kill(&t);
    t.SetLocalScale(startSize);
    platform::Tween::PunchScale(t, platform::Vector3::One() * 0.2f, 0.2f, 10, 1)
        .SetTarget(&t)
        .SetLink(t.gameObject());
}

}  // namespace

void Lobby_UIRewardCoinsDrawer::SetTarget(IUICounterDisplay* counter) {
    target_ = counter;
}

IUICounterDisplay* Lobby_UIRewardCoinsDrawer::Target() const { return AsCounter(target_.get()); }

float Lobby_UIRewardCoinsDrawer::BurstDuration() const {
    const platform::GameObject* burst = spawnedItem.get();
    // The count lasts as long as the latest burst's emitter is set to run, or 1 second when the
    // burst or its emitter is gone.
    const auto* emitter = burst ? burst->GetComponent<platform::UIParticleEmitter>() : nullptr;
    return emitter ? emitter->duration : 1.0f;
}

platform::GameObject* Lobby_UIRewardCoinsDrawer::SpawnCoins(int coinsAdded, bool removeStartCoins) {
    // Without a living target the money display is used, and it stays the target for later calls.
    if (!Target()) target_ = ::UI::UIMoneyDisplay::Instance.get();
    IUICounterDisplay* counter = Target();
    platform::ObjectTemplate* tmpl = burstTemplate.empty() ? nullptr : world().templates().Find(burstTemplate);
    // Nothing to show it on, or nothing to show.
    if (!counter || !tmpl || coinsAdded <= 0) return nullptr;
    platform::GameObject& burst = world().Instantiate(*tmpl, content ? content.get() : &transform());
    spawnedItem = &burst;
    int start = counter->GetCoins();
    // With removeStartCoins the counter already holds the payment. At 120 coins after 20 were
    // added, the count runs from 100 to 120; without the flag it would run from 120 to 140.
    if (removeStartCoins) start -= coinsAdded;

    platform::DelayOptions later;
    // Real time keeps the sound in step with kSoundDelay whatever the game's speed; the link ties
    // the delay to the drawer's object.
    later.realTime = true;
    later.link = &gameObject();
    world().Delay(kSoundDelay, [] { (void)audioManager::PlayFxAudioStatic(audioManager::FxType::oneLastCoinHit); },
                  later);

    burst.transform().SetPosition(pos);
    if (auto* emitter = burst.GetComponent<platform::UIParticleEmitter>()) {
        emitter->target = counter->Center();
        const platform::Ref<Lobby_UIRewardCoinsDrawer> self(this);
        // The callbacks can fire after the drawer or the burst has been destroyed, so both capture
        // checked references rather than bare pointers.
        emitter->onFirstArrival.Add([self, start, coinsAdded] {
            if (self) self->PulseCounter(start, coinsAdded);
        });
        // A landed burst goes; the drawer keeps none behind.
        const platform::Ref<platform::GameObject> burstRef(&burst);
        emitter->onAllArrived.Add([burstRef] {
            if (burstRef) platform::Destroy(burstRef.get());
        });
        (void)emitter->Emit(std::min(coinsAdded, kMaxParticles));
    }
    return &burst;
}

void Lobby_UIRewardCoinsDrawer::PulseCounter(int startCoins, int coinsAdded) {
    StartCoroutine(AnimatePulsing(startCoins, coinsAdded, true, BurstDuration()));
}

// Counts up over the given time with a single punch at the start, where PulseCounter punches again
// and again.
void Lobby_UIRewardCoinsDrawer::SmoothCounter(int startCoins, int coinsAdded, float time) {
    StartCoroutine(AnimatePulsing(startCoins, coinsAdded, false, time));
}

platform::Routine Lobby_UIRewardCoinsDrawer::AnimatePulsing(int startCoins, int coinsAdded, bool pulse,
                                                             float finalTime) {
    IUICounterDisplay* counter = Target();
    if (!counter) co_return;
    const int end = startCoins + coinsAdded;
    platform::GameObject* object = PulsedObject(*counter);
    const platform::Ref<platform::GameObject> objectRef(object);
    // Remembered once for the whole run, as the live scale may be in the middle of a punch.
    const platform::Vector3 size = counter->StartSize();
    if (!pulse && object) Punch(object->transform(), size);
    float t = 0;
    // A time of zero or less skips the loop, so the division by finalTime never meets zero, and
    // the final text is written at once.
    while (t < finalTime) {
        counter = Target();
        if (!counter) co_return;
        // A new punch starts only when the last has ended, which gives back-to-back pulses of 0.2
        // seconds.
        if (pulse && objectRef && !platform::Tween::IsTweening(&objectRef->transform()))
            Punch(objectRef->transform(), size);
        if (platform::Text* label = counter->CounterT()) {
            // From 100 to 120 over 1 second, the label reads 110 at half time; fractions are cut
            // off.
            const float share = platform::Mathf::Clamp01(t / finalTime);
            label->SetText(::UI::UIMoneyDisplay::FormatNumber(
                static_cast<int>(static_cast<float>(startCoins) + static_cast<float>(end - startCoins) * share)));
            counter->LabelWrittenElsewhere();
        }
        t += world().time().deltaTime;
        co_await platform::NextFrame();
    }
    counter = Target();
    if (!counter) co_return;
    if (objectRef) {
        platform::Tween::Kill(&objectRef->transform());
        objectRef->transform().SetLocalScale(size);
    }
    // The counter writes its own value last, so a rounded or outdated interim number does not
    // remain.
    counter->UpdateText();
}

void Lobby_UIRewardCoinsDrawer::OnDisable() {
    IUICounterDisplay* counter = Target();
    if (!counter) return;
    // Stopped before the reset below, or a count still running would go on writing the label and
    // punching the counter afterwards.
    StopAllCoroutines();
    if (spawnedItem) platform::Destroy(spawnedItem.get());
    if (platform::GameObject* object = PulsedObject(*counter)) {
        platform::Tween::Kill(&object->transform());
        object->transform().SetLocalScale(counter->StartSize());
        counter->UpdateText();
    }
}

}  // namespace Lobby
