#pragma once

#include "battle/projectiles/arrow_reflector.h"

namespace Keldrath_Game::SuperWeapons {

// The arrow shield: axes bounce off it, and every projectile that stuck in
// it is thrown back at the end of the frame.
class WeaponShieldArrows : public Gameplay::ArrowReflector {
public:
    void LateUpdate() override;
};

}  // namespace Keldrath_Game::SuperWeapons
