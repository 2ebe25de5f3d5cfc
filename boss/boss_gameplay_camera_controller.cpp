/*
 * Moves the main camera through a parent object that Initialize puts around it. The board views,
 * the battle view, aiming, the arrow chase and the orbit after a loss all write the parent, while
 * shakes write the camera's local position, so a shake can run on top of a move. Before one mode
 * takes over the parent it ends the tweens or routine that would compete with it. Routines run on
 * the manager, and their handles show whether one is pending. Chase reads _smoothFollowPercent and
 * _targetOffset, which other methods change while it runs.
 */
#include "boss/boss_gameplay_camera_controller.h"

#include <algorithm>

#include "boss/boss_gameplay_arrow.h"
#include "boss/boss_gameplay_boss.h"
#include "boss/boss_gameplay_manager.h"
#include "boss/boss_gameplay_player.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"

namespace {

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

// Some of these tweens have callbacks that write straight into this object, so they must not
// outlive it.
BossGameplay_CameraController::~BossGameplay_CameraController() {
    for (auto* t : {&_startBattlePosTween, &_startBattleRotTween, &_mergePosTween, &_mergeRotTween, &_fovTween,
                    &_smoothFollowPercentTween, &_shakeTween, &_offsetTween})
        t->Kill();
}

void BossGameplay_CameraController::Initialize(BossGameplay_Manager& manager) {
    _bossGameplayManager = &manager;
    camera_ = platform::Camera::main();
    CreateCameraParent();
    // OnAimStop and LevelFailed return to this angle, so it has to be read before any aiming
    // changes it.
    if (auto* c = camera_.get()) _defaultFOV = c->fieldOfView;
}

platform::Transform* BossGameplay_CameraController::MainCameraTransform() const {
    return camera_ ? &camera_->transform() : nullptr;
}

void BossGameplay_CameraController::CreateCameraParent() {
    platform::Camera* camera = camera_.get();
    BossGameplay_Manager* manager = _bossGameplayManager.get();
    if (!camera || !manager) return;
    platform::Transform& lens = camera->transform();
    platform::GameObject& parent = manager->world().CreateObjectIn(*manager->gameObject().scene(), "Main Camera Parent");
    // The parent takes the camera's pose before the camera is attached, which leaves the camera at
    // local zero. Shake, BossTurnStepDown and DisableLaserShake rely on that when they reset the
    // local position to zero.
    parent.transform().SetPositionAndRotation(lens.position(), lens.rotation());
    lens.SetParent(&parent.transform(), true);
    parent.transform().SetAsFirstSibling();
    _mainCameraParentTransform = &parent.transform();
    if (platform::Transform* drag = manager->DragInputCameraTransform()) {
        // The drag camera hangs on the parent beside the main one, so it follows the moves but not
        // the shakes.
        drag->SetParent(&parent.transform(), true);
        drag->SetPositionAndRotation(lens.position(), lens.rotation());
    }
}

// The view's pose is read once, at the call, so a view that moves later is not followed. The
// caller passes the handles, and just that pair is stopped and replaced.
void BossGameplay_CameraController::MoveParentTo(platform::Transform& view, platform::TweenHandle& move,
                                                 platform::TweenHandle& turn) {
    platform::Transform* parent = _mainCameraParentTransform.get();
    if (!parent) return;
    move.Kill();
    turn.Kill();
    move = platform::Tween::Move(*parent, view.position(), kViewMoveSeconds).SetEase(platform::Ease::InOutQuad).SetLink(parent->gameObject());
    turn = platform::Tween::Rotate(*parent, view.rotation(), kViewMoveSeconds).SetEase(platform::Ease::InOutQuad).SetLink(parent->gameObject());
}

void BossGameplay_CameraController::PlayDemoAnimation() {
    BossGameplay_Manager* manager = _bossGameplayManager.get();
    // A second call during the wait is ignored, so there is one pending move at most.
    if (!manager || board_) return;
    board_ = manager->StartCoroutine(BoardView());
}

platform::Routine BossGameplay_CameraController::BoardView() {
    co_await platform::WaitSeconds(2);
    // The wait is over, so the handle is cleared; StartBattleButtonPressed then has nothing to
    // stop, and the demo can be asked for again.
    board_ = {};
    BossGameplay_Manager* manager = _bossGameplayManager.get();
    if (platform::Transform* view = manager ? manager->GetMergeCameraTransform() : nullptr)
        MoveParentTo(*view, _mergePosTween, _mergeRotTween);
}

// Opening and closing share one pair of tweens, so closing half way through an opening turns the
// camera back from where it is.
void BossGameplay_CameraController::OnCollectionMergeOpen() {
    BossGameplay_Manager* manager = _bossGameplayManager.get();
    if (platform::Transform* view = manager ? manager->GetCollectionMergeCameraTransform() : nullptr)
        MoveParentTo(*view, _mergePosTween, _mergeRotTween);
}

void BossGameplay_CameraController::OnCollectionMergeClose() {
    BossGameplay_Manager* manager = _bossGameplayManager.get();
    if (platform::Transform* view = manager ? manager->GetMergeCameraTransform() : nullptr)
        MoveParentTo(*view, _mergePosTween, _mergeRotTween);
}

// Besides starting a battle, this brings the camera back behind the main figure after a chase, by
// way of AllArrowsTriggered.
void BossGameplay_CameraController::StartBattleButtonPressed() {
    BossGameplay_Manager* manager = _bossGameplayManager.get();
    platform::Transform* parent = _mainCameraParentTransform.get();
    if (!manager || !parent) return;
    // A board move still waiting for its two seconds would otherwise pull the camera away from the
    // battle.
    if (board_) manager->StopCoroutine(board_);
    board_ = {};
    _mergePosTween.Kill();
    _mergeRotTween.Kill();
    BossGameplay_Player* main = manager->_MainPlayer.get();
    platform::Transform* aim = manager->GetMainAimCameraTransform.get();
    if (!main || !aim) return;
    // The aim point's position is read as an offset from the figure, lowered by 10: a point at (0,
    // 13, -6) gives (0, 3, -6), that is 3 up and 6 behind.
    _positionOffset = aim->position() - platform::Vector3{0, 10, 0};
    const platform::Transform& figure = main->transform();
    // The offset is laid along the figure's axes, so it turns with the figure, but the figure's
    // scale does not stretch it.
    const platform::Vector3 target = figure.position() + figure.right() * _positionOffset.x +
                                     figure.up() * _positionOffset.y + figure.forward() * _positionOffset.z;
    _startBattlePosTween.Kill();
    _startBattleRotTween.Kill();
    _startBattlePosTween = platform::Tween::Move(*parent, target, kViewMoveSeconds).SetEase(platform::Ease::InOutQuad).SetLink(parent->gameObject());
    // The angles are added axis by axis: an aim pitch of 15 and a figure yaw of 90 give (15, 90,
    // 0).
    _startBattleRotTween = platform::Tween::Rotate(*parent, platform::Quaternion::Euler(aim->eulerAngles() + figure.eulerAngles()),
                                                   kViewMoveSeconds)
                               .SetEase(platform::Ease::InOutQuad)
                               .SetLink(parent->gameObject());
}

// The tween starts from the current angle, and one handle serves all callers, so the latest
// request takes over smoothly from the one before.
void BossGameplay_CameraController::TweenFieldOfView(float to) {
    platform::Camera* c = camera_.get();
    if (!c) return;
    _fovTween.Kill();
    platform::Ref<platform::Camera> cam(c);
    _fovTween = platform::Tween::To([cam] { return cam ? cam->fieldOfView : 0.0f; },
                                    [cam](float v) {
                                        if (cam) cam->fieldOfView = v;
                                    },
                                    to, 0.5f)
                    .SetEase(platform::Ease::InOutQuad)
                    .SetLink(c->gameObject());
}

void BossGameplay_CameraController::OnAimStart() {
    BossGameplay_Manager* manager = _bossGameplayManager.get();
    platform::Transform* parent = _mainCameraParentTransform.get();
    BossGameplay_Player* main = manager ? manager->_MainPlayer.get() : nullptr;
    if (!parent || !main) return;
    // OnAimUpdate sets the same parent, and a battle move still running would fight with it.
    _startBattlePosTween.Kill();
    _startBattleRotTween.Kill();
    // The camera's pose is stored relative to the figure, so that OnAimUpdate can carry it along
    // as the figure turns. With the figure at yaw 30 and the camera at 20 the stored difference is
    // 10, and a figure turned to 50 takes the camera to 40.
    _onAimStartLocalPosition = main->transform().InverseTransformPoint(parent->position());
    _onAimStartLocalAngles = main->transform().eulerAngles() - parent->eulerAngles();
    TweenFieldOfView(manager->AimCameraFOV());
}

void BossGameplay_CameraController::OnAimUpdate() {
    BossGameplay_Manager* manager = _bossGameplayManager.get();
    platform::Transform* parent = _mainCameraParentTransform.get();
    BossGameplay_Player* main = manager ? manager->_MainPlayer.get() : nullptr;
    if (!parent || !main) return;
    // A frame of 0.02 seconds closes 40 percent of the gap, and one of 0.05 seconds or more closes
    // all of it.
    const float k = Clamp01(manager->world().time().deltaTime * 20);
    const platform::Transform& figure = main->transform();
    parent->SetPosition(platform::Vector3::Lerp(parent->position(), figure.TransformPoint(_onAimStartLocalPosition), k));
    const platform::Quaternion to = platform::Quaternion::Euler(figure.eulerAngles() - _onAimStartLocalAngles);
    parent->SetRotation(platform::Quaternion::Slerp(parent->rotation(), to, k));
}

void BossGameplay_CameraController::OnAimStop() {
    BossGameplay_Manager* manager = _bossGameplayManager.get();
    platform::Transform* parent = _mainCameraParentTransform.get();
    if (!manager || !parent) return;
    TweenFieldOfView(_defaultFOV);
    // The share starts at zero, so the chase takes hold of the camera gradually instead of
    // snatching it toward the arrow.
    _smoothFollowPercent = 0;
    _smoothFollowPercentTween.Kill();
    // The tween advances on fixed steps, as Chase does, so the two stay in step.
    _smoothFollowPercentTween = platform::Tween::Float(0, 1, manager->FollowSmoothDuration(), [this](float v) { _smoothFollowPercent = v; })
                                    .SetEase(platform::Ease::InQuad)
                                    .SetUpdate(platform::TweenUpdate::Fixed, true)
                                    .SetLink(parent->gameObject());
    // An earlier chase has to end first, or two routines would move the parent on the same step.
    StopChase();
    chase_ = manager->StartCoroutine(Chase());
}

void BossGameplay_CameraController::StopChase() {
    if (BossGameplay_Manager* manager = _bossGameplayManager.get(); manager && chase_) manager->StopCoroutine(chase_);
    chase_ = {};
}

platform::Routine BossGameplay_CameraController::Chase() {
    BossGameplay_Manager* manager = _bossGameplayManager.get();
    if (!manager) co_return;
    auto& random = manager->world().random();
    // The camera goes at random to one side, between 4.5 and 5.5 units out in x. The offset is in
    // world axes and does not turn with the arrow.
    const bool left = random.Value() > 0.5f;
    const float x = left ? random.Range(-5.5f, -4.5f) : random.Range(4.5f, 5.5f);
    const float y = random.Range(3.5f, 4.5f);
    const float z = random.Range(-8.5f, -6.5f);
    _targetOffset = {x, y, z};
    // Set again for each chase, because BossIsDead clears it.
    _increaseDistance = true;
    for (;;) {
        co_await platform::WaitFixedStep();
        // The manager and the parent are looked up again after the wait, as either may have gone
        // meanwhile.
        manager = _bossGameplayManager.get();
        platform::Transform* parent = _mainCameraParentTransform.get();
        if (!manager || !parent) co_return;
        BossGameplay_Arrow* arrow = manager->_lastBossKillArrow.get();
        // With no arrow to follow, the camera holds still and the routine keeps waiting.
        if (!arrow) continue;
        const float step = manager->world().time().fixedDeltaTime;
        const float f = manager->SlowFactor();
        const platform::Vector3 p = arrow->transform().position();
        // The follow share is a product: speed 5, smoothing 0.5, a step of 0.02 and a slow factor
        // of 1 give 5 percent of the gap on this step.
        parent->SetPosition(platform::Vector3::Lerp(
            parent->position(), p + _targetOffset, Clamp01(manager->FollowArrowPositionSpeed() * _smoothFollowPercent * step * f)));
        // Taken after the move, so the camera turns toward the arrow from its new position.
        const platform::Vector3 look = p - parent->position();
        if (look.SqrMagnitude() > 1e-8f)
            parent->SetRotation(platform::Quaternion::Slerp(
                parent->rotation(), platform::Quaternion::LookRotation(look),
                Clamp01(manager->FollowArrowRotationSpeed() * _smoothFollowPercent * step * f)));
        // The camera draws back sideways and in depth while its height offset stays. A step of
        // 0.02 at factor 1 multiplies x and z by 1.016, until the offset is 50 units long.
        if (_increaseDistance && _targetOffset.Magnitude() < 50) {
            const float grow = 1 + step * 0.8f * f;
            _targetOffset.x *= grow;
            _targetOffset.z *= grow;
        }
    }
}

void BossGameplay_CameraController::ArrowTriggeredRagdoll() {
    platform::Transform* parent = _mainCameraParentTransform.get();
    if (!parent) return;
    _smoothFollowPercentTween.Kill();
    // Following drops to a twentieth within a tenth of a second, so the camera almost stops but
    // still drifts after the arrow.
    _smoothFollowPercentTween = platform::Tween::Float(1, 0.05f, 0.1f, [this](float v) { _smoothFollowPercent = v; })
                                    .SetEase(platform::Ease::InQuad)
                                    .SetUpdate(platform::TweenUpdate::Fixed, true)
                                    .SetLink(parent->gameObject());
}

void BossGameplay_CameraController::AllArrowsTriggered() {
    // The chase must stop before the battle move begins, since both write the parent.
    StopChase();
    StartBattleButtonPressed();
}

// An offset of (5, 4, -7) becomes (25, 8, -35). Chase eases toward the new place rather than
// jumping, and repeated calls multiply the offset again.
void BossGameplay_CameraController::IncreaseOffset() {
    _targetOffset.x *= 5;
    _targetOffset.y *= 2;
    _targetOffset.z *= 5;
}

void BossGameplay_CameraController::BossIsDead() {
    // The growth in Chase writes the same offset as the tween below, so it is turned off first.
    _increaseDistance = false;
    BossGameplay_Manager* manager = _bossGameplayManager.get();
    if (!manager) return;
    _offsetTween.Kill();
    // The end value is fixed from the offset at this moment, and the chase keeps reading the
    // offset as it changes.
    _offsetTween = platform::Tween::To([this] { return _targetOffset; }, [this](platform::Vector3 v) { _targetOffset = v; },
                                       _targetOffset + _deadBossOffset, 13.0f)
                       .SetEase(platform::Ease::InOutQuad)
                       .SetLink(manager->gameObject());
}

void BossGameplay_CameraController::LevelFailed() {
    BossGameplay_Manager* manager = _bossGameplayManager.get();
    if (!manager) return;
    _startBattlePosTween.Kill();
    _startBattleRotTween.Kill();
    TweenFieldOfView(_defaultFOV);
    StopChase();
    // A repeated failure call keeps the orbit already running.
    if (!orbit_) orbit_ = manager->StartCoroutine(Orbit());
}

platform::Routine BossGameplay_CameraController::Orbit() {
    // The centre is worked out again on each frame, so the orbit follows a boss that moves. With
    // no boss it is the world's origin.
    const auto centre = [this]() -> platform::Vector3 {
        BossGameplay_Manager* manager = _bossGameplayManager.get();
        BossGameplay_Boss* boss = manager ? manager->_lastBossDestroyedTower.get() : nullptr;
        if (!boss) return {};
        // Without a mid-spine the boss's root is the centre.
        if (platform::Transform* spine = boss->GetMiddleSpineTransform()) return spine->position();
        return boss->transform().position();
    };
    platform::Transform* parent = _mainCameraParentTransform.get();
    if (!parent) co_return;
    platform::Vector3 c = centre();
    platform::Vector3 direction = parent->position() - c;
    // Flattening the direction keeps the circle level with the centre. For a camera at (3, 12, 4)
    // and a centre at the origin, the direction is (0.6, 0, 0.8) and the target (18, 0, 24).
    direction.y = 0;
    // A camera straight above or below the centre has no level direction, and a zero vector is not
    // normalized.
    direction = direction.Magnitude() < 1e-5f ? platform::Vector3{} : direction.Normalized();
    platform::Vector3 target = c + direction * 30;
    for (;;) {
        co_await platform::NextFrame();
        BossGameplay_Manager* manager = _bossGameplayManager.get();
        parent = _mainCameraParentTransform.get();
        if (!manager || !parent) co_return;
        const float dt = manager->world().time().deltaTime;
        c = centre();
        parent->SetPosition(platform::Vector3::Lerp(parent->position(), target, Clamp01(dt * 5)));
        const platform::Vector3 look = c - parent->position();
        if (look.SqrMagnitude() > 1e-8f)
            parent->SetRotation(platform::Quaternion::Slerp(parent->rotation(), platform::Quaternion::LookRotation(look), Clamp01(dt * 5)));
        // The target goes round at 10 degrees a second, a full circle in 36 seconds, and the
        // camera trails it by the easing above.
        direction = platform::Quaternion::AngleAxis(dt * 10, platform::Vector3::Up()) * direction;
        target = c + direction * 30;
    }
}

void BossGameplay_CameraController::Shake(float duration, float strength, int vibrato, bool linear) {
    platform::Camera* c = camera_.get();
    if (!c) return;
    _shakeTween.Kill();
    // A shake cut short can leave the camera off its place, and the new one would then start from
    // there.
    c->transform().SetLocalPosition({});
    _shakeTween = platform::Tween::ShakePosition(c->transform(), duration, strength, vibrato, 90, false, true).SetLink(c->gameObject());
    if (linear) _shakeTween.SetEase(platform::Ease::Linear);
}

// This recentres the camera without ending a shake, so one still running can move it again.
void BossGameplay_CameraController::BossTurnStepDown() {
    if (platform::Camera* c = camera_.get()) c->transform().SetLocalPosition({});
}

void BossGameplay_CameraController::DisableLaserShake() {
    // Killed before the reset, as a live shake would move the camera off zero again on its next
    // update.
    _shakeTween.Kill();
    if (platform::Camera* c = camera_.get()) c->transform().SetLocalPosition({});
}
