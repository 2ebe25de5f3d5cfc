/*
 * Runs one hole from opening to removal as a chain of coroutines. Setup places it at its target
 * with zero scale and starts the animation, which grows it, launches the pulls on building parts
 * and props, and waits only for the archers to be moved. Either the level's end or the animation
 * starts the sound fade; a shared flag keeps it to one at a time, and the animation keeps the
 * object until that fade is over.
 */
#include "weapons/effects/weapon_black_hole.h"

#include "battle/environment/environment_helpers.h"
#include "framework/audio/audio_manager.h"
#include "framework/level_end/ui_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/fixed_joint.h"
#include "platform/tween/tween.h"
#include "weapons/effects/effect_targets.h"

namespace Keldrath_Game::SuperWeapons {

void WeaponBlackHole::CreationSetUp() {
    // Detached with its world placement kept, so the hole's own scaling does not resize the
    // effects; Animation therefore has to destroy them separately.
    if (platform::Transform* p = particles.get()) p->SetParent(nullptr, true);
    center = Center(Effects::EnemyMans());
    transform().SetLocalScale({0, 0, 0});
    loopSound = audioManager::PlayFxAudioLoopStatic(audioManager::FxType::hole);
    CalculateTargetPos();
    transform().SetPosition(targetPos);
    StartCoroutine(Animation());
    if (auto* screens = Template::Managers::UIManager::Instance.get()) {
        screens_ = screens;
        const platform::Ref<WeaponBlackHole> self(this);
        endListener_ = screens->OnEnd.Add([self] {
            if (self) self->FadeAudio();
        });
    }
}

platform::Routine WeaponBlackHole::Animation() {
    movePersons = true;
    StartDemo(center, {});
    platform::Tween::Scale(transform(), 10.0f, 5).SetLink(gameObject());
    co_await platform::WaitSeconds(3);
    platform::Ref<platform::FixedJoint> joint(&CreateJoint());
    StartCoroutine(BuildsParts(5));
    StartCoroutine(MagniteEnviroment());
    co_await MovePersons(joint);
    // Growth lasts 5 seconds, and moving the archers starts after 3. If that takes under 2 seconds
    // the growth is still running, and it is killed so that two tweens do not drive the same
    // scale.
    platform::Tween::Kill(&transform());
    platform::Tween::Scale(transform(), 0.0f, 0.5f).SetLink(gameObject());
    co_await platform::WaitSeconds(1);
    StopDemo();
    if (loopSound && !fading_) FadeAudio();
    while (fading_) co_await platform::NextFrame();
    co_await platform::WaitSeconds(1.5f);
    if (platform::Transform* p = particles.get()) world().Destroy(p->gameObject());
    world().Destroy(gameObject());
}

platform::Routine WeaponBlackHole::MagniteEnviroment() {
    EnviromentObjects* props = EnviromentObjects::Instance.get();
    if (!props) co_return;
    // A copy: the list belongs to the level.
    const auto list = props->Objects();
    for (const auto& ref : list) {
        platform::Transform* prop = ref.get();
        if (!prop) continue;
        platform::Random& random = world().random();
        const float duration = random.Range(1.0f, 3.0f);
        const platform::Vector3 angles = random.InsideUnitSphere() * 360.0f;
        platform::GameObject& object = prop->gameObject();
        platform::Tween::Move(*prop, transform().position(), duration).SetLink(object);
        platform::Tween::Rotate(*prop, angles, duration).SetLink(object);
        platform::Tween::Scale(*prop, 0.0f, duration).SetLink(object);
        // One prop sets off per frame, so 30 props take 30 frames, and each aims at the hole's
        // position in its own frame.
        co_await platform::NextFrame();
    }
}

void WeaponBlackHole::FadeAudio() {
    if (!loopSound || fading_) return;
    // Raised before the coroutine starts, so a second caller returns above and Animation sees a
    // fade in progress at once.
    fading_ = true;
    StartCoroutine(FadeLoop());
}

platform::Routine WeaponBlackHole::FadeLoop() {
    co_await loopSound.AudioFadeOut(1);
    // The fade stopped the loop and gave the source back to the pool.
    loopSound = {};
    fading_ = false;
}

void WeaponBlackHole::OnDestroy() {
    if (auto* screens = screens_.get(); screens && endListener_) screens->OnEnd.Remove(endListener_);
    endListener_ = 0;
    screens_ = nullptr;
    if (loopSound) loopSound.StopAudio();
    loopSound = {};
    WeaponUFO::OnDestroy();
}

}  // namespace Keldrath_Game::SuperWeapons
