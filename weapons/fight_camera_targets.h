#pragma once

#include "framework/camera/camera_targets.h"
#include "weapons/enemy_center_calculator.h"

namespace Keldrath_Game::SuperWeapons {

// The level camera's answers in a fight: the player's pull, the centre of
// the enemy's army (the same centre the super weapons aim at) and the
// cut-scene release.
class FightCameraTargets : public Template::CameraTargets {
  public:
    EnemyCenterCalculator calculator;

    [[nodiscard]] float PlayerAimForce() override;
    [[nodiscard]] std::optional<platform::Vector3> EnemyCenter() override;
    void ReleaseCutsceneHold() override;
};

}  // namespace Keldrath_Game::SuperWeapons
