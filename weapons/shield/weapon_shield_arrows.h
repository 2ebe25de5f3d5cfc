#pragma once

#include "battle/projectiles/arrow_reflector.h"

namespace Keldrath_Game::SuperWeapons {

// The arrow shield's dome: it pops in when created, axes bounce off it, and
// every projectile that stuck in it is thrown back at the end of the frame.
// Stuck projectiles hang under the hit collider's body, so the dome's collider
// sits on this object with no body above it and no children of its own.
class WeaponShieldArrows : public Gameplay::ArrowReflector {
public:
    void Awake() override;
    void LateUpdate() override;
};

}  // namespace Keldrath_Game::SuperWeapons
