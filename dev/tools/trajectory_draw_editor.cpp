/*
 * Draws sampled ballistic arcs as line segments to preview the player's shots. The gizmo pass
 * takes the start point from the bastion's archer, and each flag that is set adds an arc through
 * DrawTrajectory with its own colour and launch velocity.
 */
#include "dev/tools/trajectory_draw_editor.h"

#include <cmath>

#include "battle/bastion/player_bastion.h"
#include "battle/units/arrowman.h"
#include "platform/core/game_object.h"
#include "platform/physics/physics.h"
#include "platform/render/debug_draw.h"

namespace Keldrath_Game {

void TrajectoryDrawPlayerEditor::OnDrawGizmos() {
    if (!playerBastion) return;
    const auto* man = playerBastion->gameObject().GetComponentInChildren<Gameplay::Arrowman>();
    if (!man) return;
    const platform::Vector3 start = man->transform().position() + man->Offcet();
    if (DrawMaxForce) DrawTrajectory(30, start, playerBastion->maxForce, {1, 0, 0, 1});
    if (DrawMinForce) DrawTrajectory(30, start, playerBastion->minForce, {0, 0, 1, 1});
    if (DrawScatter)
        DrawTrajectory(30, start, playerBastion->maxForce * playerBastion->minimalAimForce, {0, 1, 0, 1});
}

void TrajectoryDrawPlayerEditor::DrawTrajectory(int count, const platform::Vector3& ballPos,
                                                const platform::Vector2& forceApplied, const platform::Color& color) {
    // The magnitude is taken because the formula below subtracts the fall itself.
    const float g = std::fabs(platform::Physics::gravity().y);
    platform::Vector3 previous = ballPos;
    // The first segment runs from ballPos, at time 0, to the point at 0.25 s; with 30 segments the
    // last point is at 0.25 + 29 × 0.2 = 6.05 s.
    float t = 0.25f;
    for (int i = 0; i < count; ++i, t += 0.2f) {
        const platform::Vector3 next{ballPos.x + forceApplied.x * t,
                                     ballPos.y + forceApplied.y * t - 0.5f * g * t * t, ballPos.z};
        platform::DebugDraw::DrawLine(previous, next, color);
        previous = next;
    }
}

}  // namespace Keldrath_Game
