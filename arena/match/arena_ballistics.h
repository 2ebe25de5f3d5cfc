#pragma once

#include <optional>

#include "platform/math/vector2.h"

namespace Arena {

// Where an arrow may strike: an upright box in the duel's plane.
struct ArenaTargetBox {
    platform::Vector2 center{};
    platform::Vector2 half{};
    [[nodiscard]] bool Contains(platform::Vector2 p) const noexcept;
};

// An arrow's flight in the duel's plane (x toward the other fighter, y up):
// the aim arcs, the flight itself and the opponent's aiming all follow it, so
// what the arc shows is where the arrow goes.
struct ArenaShot {
    platform::Vector2 from{};
    float angleDegrees = 0;  // above the horizontal, toward +x (or -x when `facing` is -1)
    float speed = 20;
    float gravity = 9.81f;
    float facing = 1;

    [[nodiscard]] platform::Vector2 Velocity() const noexcept;
    // Steps the flight by `dt` as the physics does (the velocity, then the
    // position) until it enters the box (its point returned), falls below
    // `floor` or runs out of `maxSteps`.
    [[nodiscard]] std::optional<platform::Vector2> FirstHit(const ArenaTargetBox& box, float dt, int maxSteps,
                                                            float floor = 0) const noexcept;
};

// The flatter angle that puts the arrow through `target`; none when out of reach.
[[nodiscard]] std::optional<float> ArenaPerfectAngle(platform::Vector2 from, platform::Vector2 target, float speed,
                                                     float gravity) noexcept;

}  // namespace Arena
