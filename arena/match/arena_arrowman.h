#pragma once

#include <vector>

#include "arena/match/arena_fighter_health.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class Collider;
class GameObject;
class Rigidbody;
class Transform;
}  // namespace platform

class RagdollAnimator;
class RagdollHelperBase;

namespace Arena {

class ArenaArrowmanBuilder;

// One fighter of the duel: its health and damage for the match, the body
// parts an arrow can strike (each with its damage factor; the one tagged
// "Head" also counts as a headshot) and the spine its arrows leave from.
// A hit knocks it down as a ragdoll; once the body has settled it waits a
// moment (the opponent longer than the player) and stands up where it fell.
// A fighter that died stays down.
class ArenaArrowman : public platform::Component {
public:
    static constexpr const char* kHeadTag = "Head";
    // The fall is watched this long at most before the wait to stand up begins.
    static constexpr float kLongestFall = 3;
    static constexpr float kSettledSpeed = 0.1f;

    struct BodyModifier {
        platform::Ref<platform::Collider> collider;
        float modify = 1;
    };

    platform::Ref<platform::Transform> spine;
    std::vector<BodyModifier> bodyModifiers;
    float damage = 20;
    // The opponent: it lies longer before it stands up.
    bool isBot = false;
    platform::Ref<RagdollHelperBase> ragdollHelper;
    platform::Ref<RagdollAnimator> ragdollAnimator;
    // The figure that wears what the fighter fights in (the opponent: the look it shows).
    platform::Ref<ArenaArrowmanBuilder> arenaArrowmanBuilder;

    // Every hit with its damage, then the death (once), then a headshot.
    platform::Event<float> OnDamage;
    platform::Event<> OnDeath;
    platform::Event<> OnHeadshot;
    // Up again after a fall.
    platform::Event<> OnDeragdolled;

    [[nodiscard]] ArenaFighterHealth& health() noexcept { return health_; }
    [[nodiscard]] const ArenaFighterHealth& health() const noexcept { return health_; }
    [[nodiscard]] bool isRagdolled() const noexcept { return ragdolled_; }
    // Seconds it lies once its body has settled.
    [[nodiscard]] float GetUpWait() const noexcept { return isBot ? 2.0f : 1.0f; }
    // The factor of the struck part; 1 for a collider that is none of them.
    [[nodiscard]] float GetDamageByCollider(const platform::Collider& collider) const;
    // A hit on `struck` (a body part's object; none for a hit from outside the fight).
    void Damage(const platform::GameObject* struck, float amount);

private:
    void KnockDown(const platform::GameObject* struck);
    platform::Routine WaitForRagdollEnded(platform::Ref<platform::Rigidbody> struck);
    void StandUp();
    void OnStoodUp();

    ArenaFighterHealth health_;
    bool ragdolled_ = false;
    bool standing_ = false;
    bool listening_ = false;
};

}  // namespace Arena
