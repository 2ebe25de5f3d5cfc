/*
 * Supplies the steps that hard level intros share; derived controllers call them from Init and
 * schedule Callback themselves. The level canvas, counters and ability row go off while an overlay
 * fades in, and Callback reverses this, lets the player's side go, hides the demo and offers the
 * hero. Timed steps pass through After, which counts real time.
 */
#include "battle/cutscene/hard_level_demo_controller_base.h"

#include "battle/bastion/bastion.h"
#include "battle/cutscene/cutscene_links.h"
#include "framework/flow/game_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"

using Keldrath_Game::CutsceneLinks;
using Template::Managers::GameManager;

namespace {

// The fade starts from the current alpha. The tween outlives this call, so it holds a checked
// reference and is linked to the group's object instead of keeping a raw pointer.
void FadeGroup(platform::CanvasGroup* group, float to, float duration) {
    if (!group) return;
    platform::Ref<platform::CanvasGroup> ref(group);
    platform::Tween::To([ref] { return ref ? ref->alpha : 0.0f; },
                        [ref](float a) {
                            if (ref) ref->alpha = a;
                        },
                        to, duration)
        .SetLink(group->gameObject());
}

}  // namespace

void HardLevelDemoControllerBase::Awake() {
    if (auto* d = demo.get()) d->SetActive(false);
}

// Only the reference handed to `fn` is checked for being alive, so callbacks should work through
// that argument and not capture `this`.
void HardLevelDemoControllerBase::After(float seconds, std::function<void(HardLevelDemoControllerBase&)> fn) {
    platform::DelayOptions options;
    options.realTime = true;
    world().Delay(
        seconds,
        [self = platform::Ref<HardLevelDemoControllerBase>(this), fn = std::move(fn)] {
            if (self) fn(*self);
        },
        options);
}

void HardLevelDemoControllerBase::Callback() {
    FadeGroup(canvas.get(), 0, 0.25f);
    ReturnCanvas();
    if (auto* d = demo.get()) d->SetActive(false);
    // The offer comes after the controls are back, and its result is ignored: a declined hero
    // changes nothing here.
    if (CutsceneLinks::tryToOpenHero) CutsceneLinks::tryToOpenHero(heroID);
}

void HardLevelDemoControllerBase::ShowCanvas() {
    // At normal speed the overlay is fully visible after about 0.52 + 0.58 = 1.1 s.
    After(0.52f, [](HardLevelDemoControllerBase& self) { FadeGroup(self.canvas.get(), 1, 0.58f); });
}

platform::Routine HardLevelDemoControllerBase::SkipFrame() {
    co_await platform::NextFrame();
    // Without a level canvas the start sound is skipped along with the hiding.
    if (!GameManager::Canvas) co_return;
    RemoveCanvas();
    After(0.5f, [](HardLevelDemoControllerBase& self) { audioManager::PlayFxAudioStatic(self.startFX); });
}

void HardLevelDemoControllerBase::RemoveCanvas() {
    platform::Canvas* level = GameManager::Canvas.get();
    if (!level) return;
    level->SetEnabled(false);
    if (CutsceneLinks::currencyCounters)
        if (auto* counters = CutsceneLinks::currencyCounters(level->transform())) counters->SetActive(false);
    if (CutsceneLinks::abilityButtonRow)
        if (auto* row = CutsceneLinks::abilityButtonRow(level->transform())) row->SetActive(false);
}

void HardLevelDemoControllerBase::HoldPlayer() {
    if (auto* player = Keldrath_Game::Gameplay::Bastion::PlayerSide()) {
        player->Hold(holdKey_.get());
        // The side is remembered so that the release reaches the very object that was held,
        // whatever PlayerSide returns by then.
        heldSide_ = player;
    }
}

void HardLevelDemoControllerBase::ReturnCanvas() {
    // Done before the canvas check, so the side is freed even when no level canvas exists. An
    // intro that never called HoldPlayer has no side here and skips it.
    if (auto* side = dynamic_cast<Keldrath_Game::Gameplay::Bastion*>(heldSide_.get())) side->Release(holdKey_.get());
    platform::Canvas* level = GameManager::Canvas.get();
    if (!level) return;
    // RemoveCanvas left these objects inactive, so the links must be able to find inactive ones
    // too.
    if (CutsceneLinks::currencyCounters)
        if (auto* counters = CutsceneLinks::currencyCounters(level->transform())) counters->SetActive(true);
    if (CutsceneLinks::abilityButtonRow)
        if (auto* row = CutsceneLinks::abilityButtonRow(level->transform())) row->SetActive(true);
    level->SetEnabled(true);
    level->gameObject().SetActive(true);
}

// Covers an intro removed before its Callback ran.
void HardLevelDemoControllerBase::OnDestroy() {
    if (auto* side = dynamic_cast<Keldrath_Game::Gameplay::Bastion*>(heldSide_.get())) side->Release(holdKey_.get());
}

bool HardLevelDemoControllerBase::HandleMessage(std::string_view name) {
    if (name == "Init") Init();
    else if (name == "Callback") Callback();
    else return false;
    return true;
}
