#pragma once

#include "platform/math/vector2.h"

namespace Keldrath_Game::Gameplay {

// The slingshot drag as numbers: the press anchors it, the pointer's offset
// from the anchor gives direction and pull. Pure, so the player's side, the
// shooting tutorials and the demo player compute the same force.
struct AimDrag {
    // The reference width in pixels of the drag measure.
    static constexpr float sceen = 1242;

    // Drag length in percent of the reference width.
    [[nodiscard]] static float Dist(platform::Vector2 startPoint, platform::Vector2 pointer);
    // The pull in [0, 1]: Dist / forceSence, always finite (0 without a drag).
    [[nodiscard]] static float Pull(float dist, float forceSence);
    // Degrees in [-90, 90]: -90 dragging straight down, 0 sideways, 90 up.
    [[nodiscard]] static float Angle(platform::Vector2 startPoint, platform::Vector2 pointer);
    // The raw force of a drag: direction weighted by (xOrt, yOrt) times
    // maxForce × pull, with x turned to the sign of maxForce.x.
    [[nodiscard]] static platform::Vector2 Force(platform::Vector2 startPoint, platform::Vector2 pointer,
                                                 float forceSence, float xOrt, float yOrt,
                                                 platform::Vector2 maxForce);
    // Per component: minForce when below it, else maxForce when above it;
    // the lower bound wins when the bounds cross.
    [[nodiscard]] static platform::Vector2 Clamp(platform::Vector2 force, platform::Vector2 minForce,
                                                 platform::Vector2 maxForce);
    // One frame of easing toward `target`: the gap shrinks by clamp01(5 × dt).
    [[nodiscard]] static platform::Vector2 Ease(platform::Vector2 current, platform::Vector2 target, float dt);
    // The drag offset (pointer - start) that gives `force` at the given
    // settings, for a force inside the bounds with x of maxForce.x's sign: the
    // inverse the demo player and the tests aim with. Zero for a zero force.
    [[nodiscard]] static platform::Vector2 DragFor(platform::Vector2 force, float forceSence, float xOrt, float yOrt,
                                                   platform::Vector2 maxForce);
};

}  // namespace Keldrath_Game::Gameplay
