/*
 * Moves the view through the round by moving one parent object; the main camera under it only has
 * its field of view changed. The expected order is StartBattleButtonPressed, OnAimStart,
 * OnAimUpdate while aiming, OnAimStop, then PlayFinishCamera. One mover at a time should own the
 * parent, so OnAimStart kills the opening tweens and PlayFinishCamera stops the Follow routine.
 * Without a main camera there is no parent, and the steps that would move it are skipped.
 */
#include "bonus/level2/camera_controller.h"

#include <algorithm>

#include "bonus/level2/arrow.h"
#include "bonus/level2/bonus_level2_manager.h"
#include "bonus/level2/main_player.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/math/quaternion.h"
#include "platform/render/camera.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_update.h"

namespace BonusLevel2 {

using platform::Vector3;

CameraController::CameraController(BonusLevel2Manager& manager) : manager_(manager) {
    platform::Camera* camera = platform::Camera::main();
    if (!camera) return;
    camera_ = camera;
    platform::Transform& t = camera->transform();
    platform::GameObject& parent = manager.world().CreateObject("Main Camera Parent");
    // The parent takes the camera's pose before the camera is put under it, so moving the parent
    // is the same as moving the view.
    parent.transform().SetPositionAndRotation(t.position(), t.rotation());
    t.SetParent(&parent.transform());
    t.SetAsFirstSibling();
    if (platform::Camera* drag = manager.DragInputCamera()) {
        drag->transform().SetParent(&parent.transform());
        drag->transform().SetPositionAndRotation(t.position(), t.rotation());
    }
    parent_ = &parent.transform();
    defaultFOV_ = camera->fieldOfView;
}

Vector3 CameraController::GetCameraDirection() const {
    return parent_ ? parent_->forward() : Vector3::Forward();
}

void CameraController::StartBattleButtonPressed() {
    platform::Transform* aim = manager_._aimCameraTransform.get();
    MainPlayer* archer = manager_.GetMainPlayer();
    if (!aim || !parent_ || !archer) return;
    using platform::Ease;
    startBattlePosTween_ =
        platform::Tween::Move(*parent_, aim->position(), 1).SetEase(Ease::InOutQuad).SetLink(manager_.gameObject());
    // The pose's angles are added to the archer's, so the view turns with him: a pose at yaw 5 and
    // an archer at yaw 20 give 25.
    startBattleRotTween_ = platform::Tween::Rotate(*parent_, aim->eulerAngles() + archer->transform().eulerAngles(), 1)
                               .SetEase(Ease::InOutQuad)
                               .SetLink(manager_.gameObject());
}

void CameraController::OnAimStart() {
    MainPlayer* archer = manager_.GetMainPlayer();
    if (!parent_ || !archer) return;
    // Left running, these one-second tweens would pull the parent back while OnAimUpdate moves it.
    startBattlePosTween_.Kill();
    startBattleRotTween_.Kill();
    // The position is kept in the archer's space, so it swings round him as he turns. The angles
    // are kept as archer minus camera: with yaws of 10 and 4 that is 6, and when he turns to 30
    // OnAimUpdate heads for 24.
    onAimStartLocalPosition_ = archer->transform().InverseTransformPoint(parent_->position());
    onAimStartLocalAngles_ = archer->transform().eulerAngles() - parent_->eulerAngles();
    if (platform::Camera* camera = camera_.get()) {
        fovTween_.Kill();
        fovTween_ = platform::Tween::Float(camera->fieldOfView, manager_._aimCameraFOV, 0.5f,
                                           [ref = camera_](float v) {
                                               // The callback holds its own reference and tests it,
                                               // because the camera may be destroyed before the
                                               // half second is over.
                                               if (ref) ref->fieldOfView = v;
                                           })
                        .SetEase(platform::Ease::InOutQuad)
                        .SetLink(manager_.gameObject());
    }
}

void CameraController::OnAimUpdate() {
    MainPlayer* archer = manager_.GetMainPlayer();
    if (!parent_ || !archer) return;
    const float dt = manager_.world().time().deltaTime;
    // A frame of 1/60 s covers a third of the remaining way; from 0.05 s on, the clamp completes
    // the move instead of overshooting.
    const float share = std::clamp(dt * 20, 0.0f, 1.0f);
    parent_->SetPosition(
        Vector3::Lerp(parent_->position(), archer->transform().TransformPoint(onAimStartLocalPosition_), share));
    const platform::Quaternion to = platform::Quaternion::Euler(archer->transform().eulerAngles() - onAimStartLocalAngles_);
    parent_->SetRotation(platform::Quaternion::Slerp(parent_->rotation(), to, dt * 20));
}

void CameraController::OnAimStop() {
    if (platform::Camera* camera = camera_.get()) {
        fovTween_.Kill();
        // Starts from the present value, so letting go before the zoom-in has ended turns back
        // from there without a jump.
        fovTween_ = platform::Tween::Float(camera->fieldOfView, defaultFOV_, 0.5f,
                                           [ref = camera_](float v) {
                                               if (ref) ref->fieldOfView = v;
                                           })
                        .SetEase(platform::Ease::InOutQuad)
                        .SetLink(manager_.gameObject());
    }
    // This weight scales both speeds in Follow, so the camera leaves the aiming pose gently. With
    // InQuad it is 0.25 halfway through the duration and 1 at the end.
    smoothFollowPercent_ = 0;
    smoothFollowPercentTween_ =
        platform::Tween::Float(0, 1, manager_._followSmoothDuration, [this](float v) { smoothFollowPercent_ = v; })
            .SetEase(platform::Ease::InQuad)
            .SetUpdate(platform::TweenUpdate::Fixed, true)
            .SetLink(manager_.gameObject());
    follow_ = manager_.StartCoroutine(Follow());
}

platform::Routine CameraController::Follow() {
    while (true) {
        // The wait comes first in the loop, so a turn skipped for want of an arrow still lets a
        // physics step pass.
        co_await platform::WaitFixedStep();
        MainPlayer* archer = manager_.GetMainPlayer();
        Arrow* arrow = archer ? archer->GetMainArrow() : nullptr;
        if (!arrow || !parent_) continue;
        const float step = manager_.world().time().fixedDeltaTime;
        const Vector3 at = arrow->transform().position();
        // At full weight, a speed of 6 and a step of 0.02 s, this covers 0.12 of the remaining
        // distance.
        const float move = std::clamp(manager_._followArrowPositionSpeed * smoothFollowPercent_ * step, 0.0f, 1.0f);
        parent_->SetPosition(Vector3::Lerp(parent_->position(), at + manager_._followArrowCameraOffset, move));
        // Measured from the position just set, so the view aims from where the camera now stands.
        const Vector3 look = at + manager_._followArrowCameraLookAtOffset - parent_->position();
        // Closer than 0.0001 there is no usable direction to look along, so the rotation is kept
        // for this step.
        if (look.SqrMagnitude() < 1e-8f) continue;
        parent_->SetRotation(platform::Quaternion::Slerp(parent_->rotation(), platform::Quaternion::LookRotation(look),
                                                         manager_._followArrowRotationSpeed * smoothFollowPercent_ * step));
    }
}

void CameraController::PlayFinishCamera() {
    // Follow has no end of its own and would work against the finish tweens. It stops even without
    // a finish view, which leaves the camera where it is.
    manager_.StopCoroutine(follow_);
    smoothFollowPercentTween_.Kill();
    platform::Transform* finish = manager_._finishCameraTransform.get();
    if (!finish || !parent_) return;
    using platform::Ease;
    platform::Tween::Move(*parent_, finish->position(), 1.3f).SetEase(Ease::InOutQuad).SetLink(manager_.gameObject());
    platform::Tween::Rotate(*parent_, finish->rotation(), 1.3f).SetEase(Ease::InOutQuad).SetLink(manager_.gameObject());
}

}  // namespace BonusLevel2
