#pragma once

#include <optional>

#include "platform/math/vector3.h"

namespace Template {

// What the level camera follows and waits for, asked of the fight. The camera
// owns the question; the fight answers it (installed at start-up). Without an
// answer the camera keeps its authored positions.
class CameraTargets {
  public:
    virtual ~CameraTargets() = default;
    // The player's launch force in [0, 1]; the view widens with it while aiming.
    [[nodiscard]] virtual float PlayerAimForce() = 0;
    // The centre of the enemy's army, when the enemy has an army.
    [[nodiscard]] virtual std::optional<platform::Vector3> EnemyCenter() = 0;
    // Ends the cut-scene hold on the camera (enabled, unlocked, not waiting).
    virtual void ReleaseCutsceneHold() = 0;
};

}  // namespace Template
