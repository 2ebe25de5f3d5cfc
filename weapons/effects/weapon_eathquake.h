#pragma once

#include "battle/effects/camera_shake.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/math/vector3.h"
#include "weapons/skill_weapon.h"

namespace Keldrath_Game::Bomb {
class BombExplosion;
}

namespace Keldrath_Game::SuperWeapons {

// The camera shakes and a blast goes off at the enemy army's centre.
class WeaponEathquake : public SkillWeapon {
public:
    // Its duration also times the blast.
    CameraShake::ShakeOptions shaker;
    // An authored child of the effect; it does the damage.
    platform::Ref<Bomb::BombExplosion> bomb;
    platform::Vector3 center{};

    void Start() override;

private:
    platform::Routine Quake();
};

}  // namespace Keldrath_Game::SuperWeapons
