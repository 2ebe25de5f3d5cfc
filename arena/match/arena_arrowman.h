#pragma once

#include <vector>

#include "arena/match/arena_fighter_health.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace platform {
class Collider;
class GameObject;
class Transform;
}  // namespace platform

namespace Arena {

// One fighter of the duel: its health and damage for the match, the body
// parts an arrow can strike (each with its damage factor; the one tagged
// "Head" also counts as a headshot) and the spine its arrows leave from.
class ArenaArrowman : public platform::Component {
public:
    static constexpr const char* kHeadTag = "Head";

    struct BodyModifier {
        platform::Ref<platform::Collider> collider;
        float modify = 1;
    };

    platform::Ref<platform::Transform> spine;
    std::vector<BodyModifier> bodyModifiers;
    float damage = 20;

    // Every hit with its damage, then the death (once), then a headshot.
    platform::Event<float> OnDamage;
    platform::Event<> OnDeath;
    platform::Event<> OnHeadshot;

    [[nodiscard]] ArenaFighterHealth& health() noexcept { return health_; }
    [[nodiscard]] const ArenaFighterHealth& health() const noexcept { return health_; }
    // The factor of the struck part; 1 for a collider that is none of them.
    [[nodiscard]] float GetDamageByCollider(const platform::Collider& collider) const;
    // A hit on `struck` (a body part's object; none for a hit from outside the fight).
    void Damage(const platform::GameObject* struck, float amount);

private:
    ArenaFighterHealth health_;
};

}  // namespace Arena
