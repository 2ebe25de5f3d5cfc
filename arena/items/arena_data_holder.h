#pragma once

#include <vector>

#include "battle/units/weapons_type.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class Collider;
}

// A fighter's base health and damage, and how much a hit on each of its
// colliders counts (a head hit more than a body hit).
class ArenaDataHolder : public platform::Component {
public:
    struct BodyModifiers {
        std::vector<platform::Ref<platform::Collider>> collider;
        float modify = 1;

        [[nodiscard]] bool HasCollider(const platform::Collider* c) const;
        [[nodiscard]] float Modify() const noexcept { return modify; }
    };

    // 0: the health of the unit data on the same object.
    float health = 0;
    float damage = 0;
    Keldrath_Game::Gameplay::WeaponsType weaponType{};
    std::vector<BodyModifiers> bodyModifiersArray;

    [[nodiscard]] float Health() const;
    [[nodiscard]] float Damage() const noexcept { return damage; }
    [[nodiscard]] Keldrath_Game::Gameplay::WeaponsType WeaponType() const noexcept { return weaponType; }
    // The factor of the first entry holding the collider; 1 for any other.
    [[nodiscard]] float GetModifyByCollider(const platform::Collider* c) const;
};
