/*
 * Takes the level away for a cut-scene and gives it back: the start holds both bastions under one
 * key, switches the canvas off and freezes the follow camera. The end restores canvas and camera
 * at once and releases the bastions through a delay. A run counter ties each delayed release to
 * its start, and destroying the component goes through the same end. DemoEndWaiter triggers that
 * end by itself after a clip's length.
 */
#include "battle/cutscene/demo_fixer.h"

#include <algorithm>

#include "battle/bastion/bastion.h"
#include "battle/cutscene/cutscene_links.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/static_reset.h"
#include "platform/core/world.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"

namespace Keldrath_Game {

// An emptied link tests false, and the cut-scenes check for that before they call it.
KELDRATH_STATIC_RESET(CutsceneLinks) {
    CutsceneLinks::abilityButtonCanvas = {};
    CutsceneLinks::abilityButtonRow = {};
    CutsceneLinks::currencyCounters = {};
    CutsceneLinks::smoothLookAt = {};
    CutsceneLinks::tryToOpenHero = {};
    CutsceneLinks::bombTutorStart = {};
}

namespace {

using Template::CameraFollow;
using Template::Managers::GameManager;

// The level's turn keeper, follow camera and canvas all exist.
bool LevelReady() {
    return GameManager::CurrentLevel && CameraFollow::Instance && GameManager::Canvas;
}

}  // namespace

// A null bastion is ignored, so a side lookup can be passed in directly. The list keeps each
// bastion once however often it is held.
void DemoFixer::HoldUntilEnd(Gameplay::Bastion* bastion) {
    if (!bastion) return;
    bastion->Hold(HoldKey());
    const platform::Ref<Gameplay::Bastion> ref(bastion);
    if (std::find(held_.begin(), held_.end(), ref) == held_.end()) held_.push_back(ref);
}

void DemoFixer::StartAnimation() {
    if (!LevelReady()) return;
    // Outdates an unlock still waiting from an earlier end: one scheduled at run 1 finds run 2 and
    // returns without releasing. It follows the ready check, so a start that does nothing leaves
    // that unlock valid.
    ++run_;
    CameraFollow& camera = *CameraFollow::Instance;
    platform::Tween::Kill(&camera);
    HoldUntilEnd(Gameplay::Bastion::PlayerSide());
    HoldUntilEnd(Gameplay::Bastion::EnemySide());
    platform::Canvas& canvas = *GameManager::Canvas;
    canvas.SetEnabled(false);
    if (mainCameraLock) camera.cameraLock = true;
    camera.canSet = false;
    bombButton = CutsceneLinks::abilityButtonCanvas ? CutsceneLinks::abilityButtonCanvas(canvas.transform()) : nullptr;
    if (platform::Canvas* own = bombButton.get()) own->overrideSorting = false;
}

void DemoFixer::EndAnimation() {
    if (LevelReady()) {
        platform::Canvas& canvas = *GameManager::Canvas;
        canvas.SetEnabled(true);
        CameraFollow& camera = *CameraFollow::Instance;
        camera.SetMode(end, false);
        camera.cameraLock = false;
        camera.canSet = false;
        if (platform::Canvas* own = bombButton.get()) own->overrideSorting = true;
    }
    // The unlock keeps to this end's run and to the bastions held in it; the
    // key lives with the call, so it names nothing else even once this object is gone.
    platform::DelayOptions options;
    // Real time keeps a changed time scale from stretching or shortening the wait.
    options.realTime = true;
    // Key, bastions, run and autoDestroy are copied now, so the unlock still works after this
    // component is gone, and a later SetAutoDestroy does not affect it.
    world().Delay(
        endCoodown,
        [self = platform::Ref<DemoFixer>(this), key = holdKey_, held = held_, run = run_,
         destroy = autoDestroy] {
            // With the component gone no restart is possible, so the check is skipped and the
            // release goes ahead.
            if (self && self->run_ != run) return;
            for (const auto& bastion : held)
                if (bastion) bastion->Release(key.get());
            if (self) {
                // Cleared only here, so an end or a destroy during the wait still knows which
                // bastions are held.
                self->held_.clear();
                if (destroy) self->world().Destroy(self->gameObject());
            }
        },
        options);
    OnEndAnimation.Raise();
    // The object disappears at once but is destroyed only by the unlock above. When the end comes
    // from OnDestroy, this step is skipped.
    if (autoDestroy && !destroying_) gameObject().SetActive(false);
}

void DemoFixer::AddSmoothTarget() {
    if (!LevelReady()) return;
    CameraFollow& camera = *CameraFollow::Instance;
    platform::Tween::Kill(&camera);
    if (CutsceneLinks::smoothLookAt) CutsceneLinks::smoothLookAt(&transform());
    // The follow camera is switched off while the look-at has the main camera, so the two do not
    // both steer it.
    camera.SetEnabled(false);
    camera.cameraLock = true;
    camera.canSet = false;
}

void DemoFixer::DisableSmooth() {
    if (!LevelReady()) return;
    CameraFollow& camera = *CameraFollow::Instance;
    if (CutsceneLinks::smoothLookAt) CutsceneLinks::smoothLookAt(nullptr);
    camera.SetEnabled(true);
    camera.cameraLock = false;
    camera.canSet = false;
}

void DemoFixer::OnDestroy() {
    // Must be set before EndAnimation, which reads it.
    destroying_ = true;
    if (LevelReady()) {
        // EndAnimation does not re-enable the follow camera or drop the look-at target, so this
        // has to run as well.
        DisableSmooth();
        EndAnimation();
        return;
    }
    // No level to give back; the holds taken in this name still end.
    for (const auto& bastion : held_)
        if (bastion) bastion->Release(HoldKey());
    held_.clear();
}

// A message carries only a name, so the boolean setter is reached through two names.
bool DemoFixer::HandleMessage(std::string_view name) {
    if (name == "StartAnimation") StartAnimation();
    else if (name == "EndAnimation") EndAnimation();
    else if (name == "AddSmoothTarget") AddSmoothTarget();
    else if (name == "DisableSmooth") DisableSmooth();
    else if (name == "SetAutoDestroyOn") SetAutoDestroy(true);
    else if (name == "SetAutoDestroyOff") SetAutoDestroy(false);
    else return false;
    return true;
}

void DemoEndWaiter::Start() {
    fixer = GetComponent<DemoFixer>();
    StartCoroutine(WaitEnd());
}

platform::Routine DemoEndWaiter::WaitEnd() {
    // The scale is read once, when the wait begins: a 4 s clip at scale 0.5 gives a wait of 2.
    co_await platform::WaitSeconds(clip.length * world().time().timeScale);
    if (DemoFixer* f = fixer.get()) f->EndAnimation();
}

}  // namespace Keldrath_Game
