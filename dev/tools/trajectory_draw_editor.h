#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/color.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace Keldrath_Game {

class Trajectory;
namespace Gameplay {
class Player_Bastion;
}

// Draws the player's aim arcs at the bastion's strongest, weakest and
// scatter forces from its first archer, in the gizmo pass.
class TrajectoryDrawPlayerEditor : public platform::Component {
public:
    platform::Ref<Gameplay::Player_Bastion> playerBastion;
    platform::Ref<Trajectory> trajectory;
    bool DrawMaxForce = false;
    bool DrawMinForce = false;
    bool DrawScatter = false;

    void OnDrawGizmos();
    // `count` segments of the flight from `ballPos` at velocity `forceApplied`
    // under the physics gravity, from t = 0.25 s in steps of 0.2 s.
    static void DrawTrajectory(int count, const platform::Vector3& ballPos, const platform::Vector2& forceApplied,
                               const platform::Color& color);
};

// The enemy side's counterpart draws nothing.
class TrajectoryDrawEnemyEditor : public platform::Component {};

}  // namespace Keldrath_Game
