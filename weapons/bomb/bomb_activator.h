#pragma once

#include <utility>
#include <vector>

#include "battle/units/weapons_type.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "weapons/skill_weapon.h"

namespace Keldrath_Game::Gameplay {
class Arrowman;
class BastionMans;
}  // namespace Keldrath_Game::Gameplay

namespace SuperWeapons {

// The bomb: for the player's next volley every unit that can carry bombs
// throws them instead of its own projectiles; both come back when that
// volley has ended. The effect object stays in the scene afterwards.
class BombActivator : public Keldrath_Game::SuperWeapons::SkillWeapon {
public:
    using WeaponsType = Keldrath_Game::Gameplay::WeaponsType;

    // Each armed unit's own projectile kind, to be put back.
    std::vector<std::pair<platform::Ref<Keldrath_Game::Gameplay::Arrowman>, WeaponsType>> mansWeapon;
    // The projectile kind the units throw (authored).
    WeaponsType bombType = WeaponsType::Cannonball;

    // Refused when the player's only unit is a hero.
    [[nodiscard]] bool CanSpawn() override;
    // The armed volley has ended.
    void Activate();

    void Start() override;
    void OnDestroy() override;

private:
    void StopListening();

    platform::Ref<Keldrath_Game::Gameplay::BastionMans> mans_;
    platform::ListenerId shootEndListener_ = 0;
};

}  // namespace SuperWeapons
