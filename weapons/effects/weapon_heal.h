#pragma once

#include <vector>

#include "platform/core/ref.h"
#include "weapons/skill_weapon.h"

namespace platform {
class Transform;
}

namespace Keldrath_Game::SuperWeapons {

// The player's living archers get their full health and every lost armour
// piece back, as many as there are heal effects. Not a demo; the effect
// stays in the scene.
class WeaponHeal : public SkillWeapon {
public:
    // One heal effect per healed archer.
    std::vector<platform::Ref<platform::Transform>> particles;

    void Start() override;
};

}  // namespace Keldrath_Game::SuperWeapons
