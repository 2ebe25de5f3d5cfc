/*
 * Drives the view through the level by reacting to the manager's state and the crowd's result. The
 * game state flies the camera parent to the first-person point, hides the archer and starts Look,
 * which turns drags into yaw on the parent and pitch on the camera; the end state flies to the
 * final view. Init makes the subscriptions, so it has to run before the state changes it should
 * react to.
 */
#include "bonus/crowd/bonus_level3_camera_controller.h"

#include <algorithm>

#include "bonus/crowd/bonus_level3_archer_controller.h"
#include "bonus/crowd/bonus_level3_crowd_manager.h"
#include "bonus/crowd/bonus_level3_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"

namespace Bonus_Level_3 {

using State = BonusLevel3_Manager::EBonusLevelState;

void BonusLevel3_CameraController::Init(BonusLevel3_Manager& manager, BonusLevel3_ArcherController* archer,
                                        BonusLevel3_CrowdManager* crowd) {
    gameManager = &manager;
    archerMesh = archer;
    cwordManager = crowd;
    if (camera) cam = camera->gameObject().GetComponent<platform::Camera>();
    manager.OnChangeState.Add(this, [this](State s) { OnState(static_cast<int>(s)); });
    if (crowd) {
        crowd->OnWin.Add(this, [this] { StartCoroutine(ShowArcherLater(true)); });
        crowd->OnLoose.Add(this, [this] { StartCoroutine(ShowArcherLater(false)); });
    }
}

void BonusLevel3_CameraController::OnState(int state) {
    platform::Transform* parent = cameraParent.get();
    // Without a camera parent the game state neither hides the archer nor starts player control.
    if (!parent) return;
    const platform::Ref<BonusLevel3_CameraController> self(this);
    if (static_cast<State>(state) == State::Game && firstPersonPoint) {
        platform::Tween::Move(*parent, firstPersonPoint->position(), 1).SetLink(gameObject());
        platform::Tween::Rotate(*parent, firstPersonPoint->rotation(), 0.5f).SetLink(gameObject());
        // The archer disappears while the camera is still on its way. Control follows at 0.95 s,
        // after the 0.5 s rotation has ended, so that tween and Look do not both turn the parent.
        platform::Tween::DelayedCall(0.35f, [self] {
            if (self && self->archerMesh) self->archerMesh->SetActive(false);
        }, false).SetLink(gameObject());
        platform::Tween::DelayedCall(0.35f + 0.6f, [self] {
            if (self) self->StartPlayerControll();
        }, false).SetLink(gameObject());
    } else if (static_cast<State>(state) == State::End) {
        // The links are tested after the wait, as they may be gone by then. Besides the parent's
        // flight, the camera's local rotation returns to identity, which removes the pitch left by
        // Look, so the end point alone sets the final view.
        platform::Tween::DelayedCall(1, [self] {
            if (!self || !self->cameraParent || !self->endPoint) return;
            platform::Tween::Move(*self->cameraParent, self->endPoint->position(), 2).SetLink(self->gameObject());
            platform::Tween::Rotate(*self->cameraParent, self->endPoint->rotation(), 2).SetLink(self->gameObject());
            if (self->camera)
                platform::Tween::LocalRotate(*self->camera, platform::Quaternion::Identity(), 1).SetLink(self->gameObject());
        }, false).SetLink(gameObject());
    }
}

void BonusLevel3_CameraController::StartPlayerControll() {
    StartCoroutine(Look());
    OnFistPersonActive.Raise();
}

platform::Routine BonusLevel3_CameraController::Look() {
    // The loop ends by itself once the level leaves the game state.
    while (gameManager && gameManager->LevelState() == State::Game) {
        platform::Input& input = world().input();
        // The frame a finger lands the pointer jumps to it: that is no movement.
        if (input.GetMouseButton(0) && !input.GetMouseButtonDown(0)) {
            // Unscaled time keeps the turning speed the same when game time is slowed.
            const float dt = world().time().unscaledDeltaTime;
            // The angles are kept in fields instead of being read back, since Euler angles may
            // return as 350 where -10 was set, and the limits would then fail. Vertical movement
            // is subtracted below, so an upward drag lowers the pitch angle.
            yAngle = std::clamp(yAngle + input.GetAxis("Mouse X") * dt * sens, -130.0f, 30.0f);
            xAngle = std::clamp(xAngle - sens * input.GetAxis("Mouse Y") * dt, -80.0f, 80.0f);
            if (cameraParent) {
                // Only y is replaced on the parent, and only x on the camera, so the two turns
                // stay separate.
                platform::Vector3 e = cameraParent->eulerAngles();
                cameraParent->SetEulerAngles({e.x, yAngle, e.z});
            }
            if (camera) {
                platform::Vector3 e = camera->eulerAngles();
                camera->SetEulerAngles({xAngle, e.y, e.z});
            }
        }
        co_await platform::NextFrame();
    }
}

platform::Routine BonusLevel3_CameraController::ShowArcherLater(bool victory) {
    co_await platform::WaitSeconds(1);
    if (BonusLevel3_ArcherController* archer = archerMesh.get()) {
        // The game state hid the archer, so it is switched on before its ending clip is triggered.
        archer->SetActive(true);
        if (victory)
            archer->Victory();
        else
            archer->Defeat();
    }
}

}  // namespace Bonus_Level_3
