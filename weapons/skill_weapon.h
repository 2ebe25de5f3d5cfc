#pragma once

#include "platform/core/component.h"

namespace Keldrath_Game::SuperWeapons {

// Root component of a super weapon's effect. The manager asks the effect
// template's copy whether the weapon may fire before creating it.
class SkillWeapon : public platform::Component {
public:
    [[nodiscard]] virtual bool CanSpawn() { return true; }
};

}  // namespace Keldrath_Game::SuperWeapons
