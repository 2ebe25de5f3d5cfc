/*
 * Carries the arrow from the bow to the tower. Initialize must come first, then SpawnInLongbow,
 * then Shoot, which starts the Flight coroutine. Flight runs in fixed steps: one loop steers past
 * the keys in cannon order, a second levels the arrow and speeds it to the tower, and both lay the
 * rope through the manager. Either the trigger or the depth test in Flight ends it through
 * HitTower, which reports to the manager once.
 */
#include "bonus/level2/arrow.h"

#include <algorithm>
#include <cmath>

#include "bonus/level2/bonus_level2_manager.h"
#include "bonus/level2/cannon.h"
#include "bonus/level2/key.h"
#include "framework/audio/audio_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/math/mathf.h"
#include "platform/math/quaternion.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/tween/ease.h"
#include "platform/tween/loop_type.h"
#include "platform/tween/rotate_mode.h"
#include "platform/tween/tween.h"

namespace BonusLevel2 {

namespace {
using platform::Vector3;

// Turns toward `to` by `t`, then keeps the pitch only.
void TurnPitchOnly(platform::Transform& t, const platform::Quaternion& to, float share) {
    t.SetRotation(platform::Quaternion::Slerp(t.rotation(), to, share));
    // Yaw and roll are dropped, so the arrow keeps pointing along z whatever the target rotation
    // holds.
    t.SetEulerAngles({t.eulerAngles().x, 0, 0});
}
}  // namespace

void Arrow::Initialize(BonusLevel2Manager& manager) {
    _bonusLevel2Manager = &manager;
    // Must be read before SpawnInLongbow shrinks the arrow, since Shoot restores this size.
    _defaultArrowScale = transform().localScale();
}

void Arrow::SpawnInLongbow(platform::Transform& longbow, const platform::Transform& start) {
    _CurrentState = State::Aiming;
    transform().SetParent(&longbow, false);
    transform().SetLocalPosition(start.localPosition());
    transform().SetLocalRotation(start.localRotation());
    // The full size is read before the shrink below, because it is the tween's target: after a
    // second's delay the arrow grows back in 0.4 seconds.
    const Vector3 scale = transform().localScale();
    transform().SetLocalScale(Vector3::One() * 0.001f);
    _scaleTween = platform::Tween::Scale(transform(), scale, 0.4f)
                      .SetDelay(1)
                      .SetEase(platform::Ease::InOutQuad)
                      .SetLink(gameObject());
    // While it sits in the bow, physics must not move the arrow and its trigger must not report a
    // hit.
    if (_rigidbody) _rigidbody->SetIsKinematic(true);
    if (_trigger) _trigger->SetEnabled(false);
    gameObject().SetActive(true);
}

void Arrow::Shoot(const Vector3& /*camDirection*/) {
    // A second release, or one before the arrow is in the bow, does nothing, so only one Flight
    // runs.
    if (_CurrentState != State::Aiming) return;
    _CurrentState = State::Flying;
    _scaleTween.Kill();
    // Let go before it had grown, it flies at its own size.
    transform().SetLocalScale(_defaultArrowScale);
    transform().SetParent(nullptr);
    if (_trigger) _trigger->SetEnabled(true);
    if (platform::TrailRenderer* trail = _trailRenderer.get()) {
        trail->gameObject().SetActive(true);
        trail->emitting = true;
    }
    if (platform::Rigidbody* body = _rigidbody.get()) {
        body->SetUseGravity(false);
        body->SetIsKinematic(false);
        // The body takes over the pose the bow left, so the flight starts exactly where the arrow
        // was seen.
        body->SetPosition(transform().position());
        body->SetRotation(transform().rotation());
    }
    // The last stretch of the flight returns to this height.
    _startShootHeight = transform().position().y;
    if (platform::Transform* spin = _parentTransform.get())
        _parentRotateTween = platform::Tween::LocalRotate(*spin, Vector3{0, 0, -360}, 2, platform::RotateMode::FastBeyond360)
                                 .SetEase(platform::Ease::Linear)
                                 .SetLoops(-1, platform::LoopType::Restart)
                                 .SetLink(gameObject());
    flight_ = StartCoroutine(Flight());
}

// With a camera, the pointer is projected one unit in front of it and expressed in its local
// space, so the camera's own travel does not count as a drag. Without one, raw screen coordinates
// are returned, which are on a far larger scale.
Vector3 Arrow::GetInputPos() const {
    platform::Camera* camera = _bonusLevel2Manager ? _bonusLevel2Manager->DragInputCamera() : nullptr;
    const Vector3 mouse = world().input().mousePosition();
    if (!camera) return {mouse.x, mouse.y, 0};
    const Vector3 at = camera->ScreenToWorldPoint({mouse.x, mouse.y, 1});
    return camera->transform().InverseTransformPoint(at);
}

Vector3 Arrow::Tail() const { return _endPointTransform ? _endPointTransform->position() : transform().position(); }

// The newest rope point follows the tail on each step. Once the arrow has gone more than 0.3 along
// z since the last node, another is added; it becomes the moving end and the one before it stays
// fixed.
void Arrow::UpdateRope(const Vector3& position) {
    if (!_bonusLevel2Manager) return;
    _bonusLevel2Manager->UpdateRopeLastPoint(Tail());
    if (position.z - _previousAddRopeNodePosition.z > 0.3f) {
        _bonusLevel2Manager->AddNewRopeNode(Tail());
        _previousAddRopeNodePosition = position;
    }
}

platform::Routine Arrow::Flight() {
    platform::Input& input = world().input();
    platform::Rigidbody* body = _rigidbody.get();
    BonusLevel2Manager* manager = _bonusLevel2Manager.get();
    if (!body || !manager) co_return;
    // A finger already down gives the drag its starting point, so the first step does not jump.
    if (input.GetMouseButton(0)) _previousTapPos = GetInputPos();
    nextKey_ = 0;
    _previousAddRopeNodePosition = body->position();
    manager->AddNewRopeNode(Tail());
    // Two points are laid at once because the rope mesh needs more than one; the second is the
    // moving end.
    manager->AddNewRopeNode(Tail() + Vector3::Forward() * 0.1f);
    const auto& cannons = manager->GetCannons();
    const auto keyAt = [&cannons](int i) -> Key* {
        return i < static_cast<int>(cannons.size()) && cannons[static_cast<std::size_t>(i)]
                   ? cannons[static_cast<std::size_t>(i)]->GetKey()
                   : nullptr;
    };
    while (nextKey_ < static_cast<int>(cannons.size())) {
        const float step = world().time().fixedDeltaTime;
        Vector3 velocity = body->velocity();
        const Vector3 position = body->position();
        // The share of the height speed's gap closed per step: 8 at a 0.02 step gives 0.16. The
        // clamp stops a long step from overshooting.
        const float follow = std::clamp(_dragLerp * step, 0.0f, 1.0f);
        if (input.GetMouseButton(0)) {
            const Vector3 p = GetInputPos();
            // A stored point near zero means no drag is under way, as after the release below.
            // Starting from the current point keeps a new press from reading as one huge drag.
            if (_previousTapPos.SqrMagnitude() < 1e-10f) _previousTapPos = p;
            float v = (p.y - _previousTapPos.y) * _dragSens;
            // Only the outward push is dropped: below 4.2 the finger can still steer up.
            if ((v < 0 && position.y < _lowestSteerHeight) || (v > 0 && position.y > _highestSteerHeight)) v = 0;
            velocity.y = platform::Mathf::Lerp(velocity.y, v, follow);
            _previousTapPos = p;
            manager->DisableArrowTutorial();
        } else {
            velocity.y = platform::Mathf::Lerp(velocity.y, 0, follow);
        }
        if (input.GetMouseButtonUp(0)) _previousTapPos = {};
        if (velocity.SqrMagnitude() > 1e-8f)
            TurnPitchOnly(transform(), platform::Quaternion::LookRotation(velocity), _rotationSpeed * step);
        // Speed builds up and is then capped: from rest with speed 8 and a 0.02 step it gains 0.16
        // a step, reaching 8 after 50 steps.
        velocity.z = std::min(velocity.z + _flySpeed * step, _flySpeed);
        body->SetVelocity(velocity);
        body->SetRotation(transform().rotation());
        UpdateRope(position);
        if (Key* key = keyAt(nextKey_)) {
            const Vector3 ear = key->GetEarPosition();
            // Green means the height alone is right; catching the key also needs x and z to be
            // close.
            if (std::abs(position.y - ear.y) < 0.2f)
                key->PlayHighlightGreenAnimation();
            else
                key->PlayHighlightYellowAnimation();
            bool advance = false;
            // Within 0.2 of the ring the key is caught; more than 0.3 past it along z it counts as
            // missed. Either way the next key takes over.
            if ((position - ear).Magnitude() < 0.2f) {
                key->Pickup();
                advance = true;
            } else if (position.z > ear.z + 0.3f) {
                key->PlayDefaultAnimation();
                advance = true;
            }
            if (advance) {
                ++nextKey_;
                if (Key* next = keyAt(nextKey_)) next->PlayHighlightYellowAnimation();
            }
        } else {
            ++nextKey_;  // a cannon without a key
        }
        // No wait after the last key: the run to the tower begins in the same step.
        if (nextKey_ < static_cast<int>(cannons.size())) co_await platform::WaitFixedStep();
    }
    // After the last key: back to the launch height, faster and faster, to the tower.
    float heightSpeed = 1;
    const platform::Transform* tower = manager->_mainTower.get();
    while (!hit_) {
        const float step = world().time().fixedDeltaTime;
        TurnPitchOnly(transform(), platform::Quaternion::Identity(), _rotationSpeed * 0.5f * step);
        Vector3 velocity = body->velocity();
        // No cap here: at speed 8 the arrow gains 24 units per second each second.
        velocity.z += 3 * _flySpeed * step;
        // Height is now set through the position below, so vertical velocity must not add to it.
        velocity.y = 0;
        body->SetVelocity(velocity);
        body->SetRotation(transform().rotation());
        Vector3 position = body->position();
        // MoveTowards stops at the launch height without overshooting, however large heightSpeed
        // grows.
        position.y = platform::Mathf::MoveTowards(position.y, _startShootHeight, heightSpeed * step);
        heightSpeed += 12 * step;
        body->SetPosition(position);
        UpdateRope(position);
        // Fast enough to pass the tower between two steps: that is a hit too.
        if (tower && position.z >= tower->position().z) {
            HitTower();
            co_return;
        }
        co_await platform::WaitFixedStep();
    }
}

void Arrow::OnTriggerEnter(platform::Collider& other) {
    // Touching a key does not end the flight; keys are caught by distance in Flight.
    if (other.gameObject().layer != LAYER_GROUND) return;
    HitTower();
}

void Arrow::HitTower() {
    // The trigger and the depth test can both report the same hit; only the first gets through.
    if (hit_ || _CurrentState != State::Flying) return;
    hit_ = true;
    StopCoroutine(flight_);
    if (platform::Rigidbody* body = _rigidbody.get()) {
        body->SetVelocity({});
        body->SetIsKinematic(true);
    }
    if (_trigger) _trigger->SetEnabled(false);
    _parentRotateTween.Kill();
    if (_towerHitParticles) {
        _towerHitParticles->gameObject().SetActive(true);
        _towerHitParticles->Play();
    }
    if (_bonusLevel2Manager) _bonusLevel2Manager->ArrowTriggeredTower();
    (void)audioManager::PlayFxAudioStatic(audioManager::FxType::arrowHit);
}

}  // namespace BonusLevel2
