/*
 * Schedules two intros on the base class's real-time delays. Each Init turns the camera to the
 * player, shows the demo, hides the controls a frame later and books Callback for kIntroLength.
 * The first parks its unit high up and drops it on its original place; the second walks its unit
 * there from startPos while the doors break. Init returns at once, so the delays in it all count
 * from the same moment.
 */
#include "battle/cutscene/hard_level1_demo_controller.h"
#include "battle/cutscene/hard_level2_demo_controller.h"
#include "battle/environment/environment_helpers.h"
#include "framework/camera/camera_follow.h"
#include "platform/animation/animator.h"
#include "platform/animation/rig_builder.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/tween/tween.h"

namespace {

using Template::CameraFollow;

void CameraToPlayer() {
    if (auto* camera = CameraFollow::Instance.get()) camera->SetMode(CameraFollow::CameraMode::Player, false);
}

constexpr int kWalkLayer = 7;
constexpr int kIdleLayer = 8;

}  // namespace

// ---- the first intro ----

void HardLevel1DemoController::Init() {
    CameraToPlayer();
    if (auto* d = demo.get()) d->SetActive(true);
    After(kIntroLength, [](HardLevelDemoControllerBase& self) { self.Callback(); });
    if (platform::Transform* u = unit.get()) {
        // Must be read before the unit is parked, or the drop would end at the parking point.
        landing_ = u->position();
        u->SetPosition({0, 100, 0});
    }
    HoldPlayer();
    ShowCanvas();
    StartCoroutine(SkipFrame());
    SetEnabled(false);
    After(1, [](HardLevelDemoControllerBase& base) {
        // The cast holds because After passes back the same object that booked the call.
        auto& self = static_cast<HardLevel1DemoController&>(base);
        platform::Transform* u = self.unit.get();
        if (!u) return;
        u->SetPosition(self.landing_ + platform::Vector3{0, 15, 0});
        if (auto* a = self.unitAnimator.get()) a->SetTrigger("HardLanding1");
        self.SetRig(false);
        platform::Ref<HardLevel1DemoController> ref(&self);
        // At normal speed the landing comes 1 + 0.15 + 0.667 = 1.82 s after Init. InQuart makes
        // the fall speed up: halfway through its time the unit has covered 1/16 of the 15 units,
        // about 0.94.
        platform::Tween::Move(*u, self.landing_, 0.6666667f)
            .SetDelay(0.15f)
            .SetEase(platform::Ease::InQuart)
            .OnComplete([ref] {
                if (ref) ref->ONComplete();
            });
    });
}

void HardLevel1DemoController::ONComplete() {
    for (const auto& p : particles)
        if (p) p->SetActive(true);
    if (platform::Transform* shake = shakeCamera.get()) platform::Tween::ShakePosition(*shake, 1, 1, 10, 90, false, true);
}

// Also undoes what the drop changed on the unit: the rig comes back on and the idle layer gets its
// state.
void HardLevel1DemoController::Callback() {
    HardLevelDemoControllerBase::Callback();
    SetRig(true);
    if (auto* a = unitAnimator.get()) a->Play("New State", kIdleLayer);
}

void HardLevel1DemoController::SetRig(bool on) {
    auto* a = unitAnimator.get();
    if (!a) return;
    // The search includes inactive children, so the rig is found even if its object has been
    // switched off.
    if (auto* rig = a->gameObject().GetComponentInChildren<platform::RigBuilder>(true)) rig->SetEnabled(on);
}

// ---- the second intro ----

void HardLevel2DemoController::Awake() {
    HardLevelDemoControllerBase::Awake();
    if (platform::Transform* u = unit.get()) {
        // The authored position becomes the goal, so it is saved before the unit moves to the
        // start. Without startPos the unit stays at its goal.
        endPos = u->position();
        if (platform::Transform* s = startPos.get()) u->SetPosition(s->position());
    }
}

void HardLevel2DemoController::Init() {
    CameraToPlayer();
    if (auto* d = demo.get()) d->SetActive(true);
    if (auto* a = unitAnimator.get()) a->SetLayerWeight(kWalkLayer, 1);
    if (platform::Transform* u = unit.get())
        platform::Tween::Move(*u, endPos, 4).SetEase(platform::Ease::Linear);
    ShowCanvas();
    StartCoroutine(SkipFrame());
    SetEnabled(false);
    After(1, [](HardLevelDemoControllerBase& base) {
        for (const auto& door : static_cast<HardLevel2DemoController&>(base).doors)
            if (door) {
                // A kinematic body does not react to forces, so the door is freed before it is
                // broken.
                door->SetKinematic(false);
                door->Break();
            }
    });
    // The walk layer fades from 3 s to about 3.5 s, ahead of the end of the 4 s walk.
    After(3, [](HardLevelDemoControllerBase& self) {
        // The tween outlives this callback, so it keeps its own checked reference to the animator
        // and does not depend on the controller.
        platform::Ref<platform::Animator> animator = self.unitAnimator;
        platform::Tween::Float(1, 0, 0.5f, [animator](float w) {
            if (animator) animator->SetLayerWeight(kWalkLayer, w);
        });
    });
    After(kIntroLength, [](HardLevelDemoControllerBase& self) { self.Callback(); });
}
