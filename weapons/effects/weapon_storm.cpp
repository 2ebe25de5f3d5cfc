/*
 * Sends a whirlwind from the player's side toward the enemy, picking up what it touches. Awake
 * places it and starts Travel, which moves it by a tween and ends the camera demo once it is far
 * enough away. FixedUpdate spins the core, and trigger contacts lead either to Carry for an enemy
 * archer or to GrabParts for a building. Caught bodies hang on joints added to that core, so its
 * rotation swings them round.
 */
#include "weapons/effects/weapon_storm.h"

#include <algorithm>

#include "battle/bastion/bastion.h"
#include "battle/objects/destroyable.h"
#include "battle/units/arrowman.h"
#include "framework/audio/audio_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/configurable_joint.h"
#include "platform/physics/fixed_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/tween/tween.h"
#include "weapons/effects/effect_targets.h"

namespace Keldrath_Game::SuperWeapons {

namespace {

constexpr int kGrabAttempts = 20;

platform::Vector3 PlayerPosition() {
    Gameplay::Bastion* player = Effects::PlayerBastion();
    return player ? player->transform().position() : platform::Vector3{};
}

// The joint's own body follows the core; the carried body hangs on it.
platform::Rigidbody& KinematicBody(platform::GameObject& object) {
    // Reuses the core's body if there is one, so repeated calls from Carry and GrabParts add only
    // one. Being kinematic, it is not dragged about by what hangs on it.
    auto* body = object.GetComponent<platform::Rigidbody>();
    if (!body) body = object.AddComponent<platform::Rigidbody>();
    body->SetIsKinematic(true);
    return *body;
}

}  // namespace

void WeaponStorm::Awake() {
    transform().SetPosition(PlayerPosition() + platform::Vector3{0, 0, 15});
    audioManager::PlayFxAudioStatic(audioManager::FxType::fireStorm);
    StartCoroutine(Travel());
}

platform::Routine WeaponStorm::Travel() {
    const platform::Vector3 centre = Center(Effects::EnemyMans());
    StartDemo(centre, offcet);
    const platform::Vector3 at = transform().position();
    // The height is left out, so the direction is level. From x 0, z 15 toward a centre at x 30, z
    // 10 with a random 5, this gives (30, 0, 0), which normalizes to (1, 0, 0).
    platform::Vector3 d{centre.x - at.x, 0, centre.z + world().random().Range(range.min, range.max) - at.z};
    // A vector too short to normalize becomes zero, which makes the world origin the target.
    d = d.Magnitude() > 0.00001f ? d.Normalized() : platform::Vector3{};
    // A world point, not one relative to the start: how far the storm gets
    // from the player depends on where the level stands.
    target_ = d * kTravelReach;
    const platform::Ref<WeaponStorm> self(this);
    platform::Tween::Move(transform(), target_, kTravelTime)
        .SetUpdate(platform::TweenUpdate::Fixed)
        .SetLink(gameObject())
        .OnComplete([self] {
            if (self) self->world().Destroy(self->gameObject());
        });
    // The tween does the moving; this loop only watches the distance and decides when the demo
    // ends.
    while (platform::Vector3::Distance(transform().position(), PlayerPosition()) < maxDistance)
        co_await platform::NextFrame();
    StopDemo();
}

void WeaponStorm::FixedUpdate() {
    if (platform::Transform* core = rotator.get())
        core->Rotate(platform::Vector3::Up(), rotateSpeed * world().time().deltaTime, true);
}

void WeaponStorm::OnTriggerEnter(platform::Collider& other) {
    // Archers are looked for first, and a player's archer ends the check too: it is neither
    // carried nor treated as a building.
    if (auto* man = other.gameObject().GetComponentInParent<Gameplay::Arrowman>(true)) {
        if (Effects::IsEnemyUnit(*man)) Carry(*man);
        return;
    }
    if (auto* building = other.gameObject().GetComponentInParent<Destroyable>(true)) {
        StartCoroutine(GrabParts(building));
        building->Demolish(transform().position(), destroyLayersCount);
    }
}

void WeaponStorm::Carry(Gameplay::Arrowman& man) {
    // An archer has many colliders and each can enter the trigger, so one that was taken before is
    // ignored.
    if (std::any_of(carried_.begin(), carried_.end(), [&man](const auto& ref) { return ref.get() == &man; })) return;
    carried_.emplace_back(&man);
    const platform::Ref<Gameplay::Arrowman> ref(&man);
    man.Death();
    // Death may have destroyed the archer, so the reference is checked before it is touched again.
    if (!ref) return;
    // With its colliders off, the body no longer bumps into the scene while it is carried.
    for (auto* collider : man.gameObject().GetComponentsInChildren<platform::Collider>(true)) collider->SetEnabled(false);
    platform::Transform* core = rotator.get();
    platform::Rigidbody* torso = Effects::TorsoBody(man);
    if (!core || !torso) return;
    KinematicBody(core->gameObject());
    auto* joint = core->gameObject().AddComponent<platform::ConfigurableJoint>();
    using Motion = platform::ConfigurableJointMotion;
    // With all six axes locked, the torso is held rigidly to the core; the other limbs are not
    // joined to it here.
    joint->SetXMotion(Motion::Locked);
    joint->SetYMotion(Motion::Locked);
    joint->SetZMotion(Motion::Locked);
    joint->SetAngularXMotion(Motion::Locked);
    joint->SetAngularYMotion(Motion::Locked);
    joint->SetAngularZMotion(Motion::Locked);
    joint->SetConnectedBody(torso);
    pelvises.emplace_back(joint);
}

// The building is taken as a Ref by value, so the routine keeps its own handle across the waits
// and stops once the building or the core is gone.
platform::Routine WeaponStorm::GrabParts(platform::Ref<Destroyable> building) {
    for (int attempt = 0; attempt < kGrabAttempts; ++attempt) {
        Destroyable* b = building.get();
        platform::Transform* core = rotator.get();
        if (!b || !core) co_return;
        platform::Rigidbody* part = b->GetRandomPart();
        // A miss uses up an attempt without waiting, so the loop still ends when no parts are
        // left. Twenty hits in a row take two to four seconds.
        if (!part) continue;
        parts.emplace_back(part);
        KinematicBody(core->gameObject());
        core->gameObject().AddComponent<platform::FixedJoint>()->SetConnectedBody(part);
        co_await platform::WaitSeconds(world().random().Range(0.1f, 0.2f));
    }
}

}  // namespace Keldrath_Game::SuperWeapons
