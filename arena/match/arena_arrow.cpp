/*
 * Flies a launched arrow and ends it. Init hands the body to the physics, after which Update turns
 * the arrow along its velocity and trigger contacts decide where it stops. A contact and a fall
 * out of the world both finish in ArrowDisableOff, which freezes the body and raises the end
 * events. The launched and dead flags keep Update and the contacts idle before Init and after the
 * end.
 */
#include "arena/match/arena_arrow.h"

#include <cmath>

#include "arena/match/arena_arrowman.h"
#include "framework/audio/audio_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/collider.h"
#include "platform/physics/force_mode.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/line_renderer.h"

namespace Arena {

namespace {
constexpr float kDegrees = 57.29578f;
}

void ArenaArrow::Init(platform::Vector3 velocity, float damage) {
    damage_ = damage;
    startPos_ = transform().position();
    launched_ = true;
    if (platform::Rigidbody* body = rb.get()) {
        body->SetIsKinematic(false);
        body->AddForce(velocity, platform::ForceMode::VelocityChange);
    }
    (void)audioManager::PlayFxAudioStatic(audioManager::FxType::bowShot);
    // Along the flight from the first frame.
    const float deg = std::atan2(velocity.x, -velocity.y) * kDegrees - 90;
    // With these arguments a level flight toward +x gives 90 - 90 = 0 degrees, and one straight up
    // gives 180 - 90 = 90.
    transform().SetEulerAngles({0, 0, deg});
}

void ArenaArrow::Point() {
    const platform::Rigidbody* body = rb.get();
    if (!body) return;
    const platform::Vector3 v = body->velocity();
    // Without speed in the plane there is no direction, and the formula would turn the arrow to 90
    // degrees; it keeps its last angle instead.
    if (v.x == 0 && v.y == 0) return;
    transform().SetEulerAngles({0, 0, std::atan2(v.x, -v.y) * kDegrees - 90});
}

void ArenaArrow::Update() {
    if (!launched_ || isDead_) return;
    Point();
    if (transform().position().y < kFallBelow) {
        ArrowDisableOff();
        gameObject().SetActive(false);
    }
}

void ArenaArrow::OnTriggerEnter(platform::Collider& other) {
    if (!launched_ || isDead_) return;
    if (platform::Vector3::Distance(transform().position(), startPos_) <= kStartClearance) return;
    if (ArenaArrowman* fighter = other.gameObject().GetComponentInParent<ArenaArrowman>()) {
        isHitPlayer_ = true;
        // It stays in the part it struck.
        transform().SetParent(&other.transform(), true);
        // The scaled value is stored, so after a hit damage() gives the amount passed to the
        // fighter: 20 with a factor of 2 becomes 40.
        damage_ *= fighter->GetDamageByCollider(other);
        fighter->Damage(&other.gameObject(), damage_);
        (void)audioManager::PlayFxAudioStatic(audioManager::FxType::arrowHit);
    } else {
        if (other.attachedRigidbody()) transform().SetParent(&other.transform(), true);
        (void)audioManager::PlayFxAudioStatic(audioManager::FxType::arenaArrowLand);
    }
    ArrowDisableOff();
}

void ArenaArrow::ArrowDisableOff() {
    if (isDead_) return;
    // Set first: whatever the end's listeners do, this arrow ends once.
    isDead_ = true;
    gameObject().layer = kEndedLayer;
    if (platform::Rigidbody* body = rb.get()) {
        body->SetVelocity({});
        body->SetIsKinematic(true);
    }
    if (platform::Collider* c = collider.get()) c->SetEnabled(false);
    SetEnabled(false);
    // Raised with the arrow already stopped and marked dead, so listeners can read its final place
    // and whether it hit a fighter.
    OnArrowEnd.Raise();
    OnArrowEndTransform.Raise(transform());
    if (platform::TrailRenderer* t = trail.get()) t->SetEnabled(false);
}

}  // namespace Arena
