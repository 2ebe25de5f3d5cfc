#pragma once

#include <vector>

#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/math/vector3.h"
#include "weapons/skill_weapon.h"

namespace platform {
class ParticleSystem;
}
namespace Keldrath_Game::Gameplay {
class Arrowman;
}

namespace Keldrath_Game::SuperWeapons {

// A thunderstorm over the enemy: a fixed number of certain kills, then a
// chance per remaining archer, each strike with a pause after it.
class WeaponBolt : public SkillWeapon {
public:
    // Certain kill i uses bolts[i], every chance strike bolts[0]; a strike
    // without its bolt does nothing.
    std::vector<platform::Ref<platform::ParticleSystem>> bolts;
    // Follow the camera rig; left to fade where they are at the end.
    std::vector<platform::Ref<platform::ParticleSystem>> rains;
    int minMansCount = 0;
    float boltsCoodown = 0;
    float chance = 0;
    platform::Vector3 center{};

    // The strike: the archer dies whatever its health or armour.
    void KillMan(Gameplay::Arrowman* man, platform::ParticleSystem* bolt);

    void Start() override;
    void Update() override;

private:
    platform::Routine Strikes();
    [[nodiscard]] platform::ParticleSystem* Bolt(int index) const;
};

}  // namespace Keldrath_Game::SuperWeapons
