#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/math/vector3.h"
#include "weapons/enemy_center_calculator.h"

namespace Keldrath_Game {
class SmoothLookAt;
}
namespace Keldrath_Game::Gameplay {
class Bastion;
class BastionMans;
}  // namespace Keldrath_Game::Gameplay

namespace Keldrath_Game::SuperWeapons {

// Root component of a super weapon's effect. The manager asks the effect
// template's copy whether the weapon may fire before creating it; a created
// effect runs by itself. Effects that play out in front of the enemy enter
// the demo: the camera flies to a framing of the enemy's side and looks at
// the effect's target, the player cannot aim, and the rest of the fight
// holds still until the effect stops it.
class SkillWeapon : public platform::Component {
public:
    platform::Ref<SmoothLookAt> smooth;
    // Extra offset of the demo camera (authored per effect).
    platform::Vector3 cameraLocalOffcet{};
    EnemyCenterCalculator calculator;

    [[nodiscard]] virtual bool CanSpawn() { return true; }

    [[nodiscard]] platform::Vector3 Center(Gameplay::BastionMans* mans) { return calculator.Center(mans); }
    [[nodiscard]] float minManY() const noexcept { return calculator.minManY; }

    // `center` is where the camera looks, `offcet` moves the framing point.
    void StartDemo(const platform::Vector3& center, const platform::Vector3& offcet);
    // Harmless when no demo runs (an effect and the watch may both stop it).
    void StopDemo();
    [[nodiscard]] bool InDemo() const noexcept { return inDemo_; }

    // A destroyed effect gives the player back.
    void OnDestroy() override;

private:
    // Ends the demo as soon as the enemy has nobody left.
    platform::Routine EmptyArmyWatch();
    void ReleasePlayer();

    bool inDemo_ = false;
    platform::Ref<Gameplay::Bastion> heldPlayer_;
};

}  // namespace Keldrath_Game::SuperWeapons
