#pragma once

#include "battle/bastion/enemy_options.h"
#include "battle/bastion/miss.h"
#include "platform/math/vector2.h"

namespace content::ballistics {

// Flight time of a body launched upward at vy until it is `drop` below its
// start (negative: above); NaN when it never comes that low... or that high.
[[nodiscard]] float FlightTime(float vy, float drop, float g);
// Horizontal distance covered by then at horizontal speed |vx|.
[[nodiscard]] float Range(platform::Vector2 velocity, float drop, float g);
// The launch velocity that covers `range` (signed, along x) with vertical
// speed vy and lands `drop` below the start.
[[nodiscard]] platform::Vector2 VelocityFor(float range, float vy, float drop, float g);
// The vertical speed of a 45-degree shot over `range` on level ground.
[[nodiscard]] float LevelShotSpeed(float range, float g);

// Where one side stands, as the enemy's aim is authored from it.
struct AimLayout {
    float shooterX = 0;  // the shooting row's middle archer
    // How far the shooting row's end archers stand from its middle: every
    // archer of the row fires the volley's one force, each from where it stands.
    float shooterHalfSpread = 0;
    float shooterY = 0;  // launch height
    float targetMinX = 0;  // the target row's ends, body edges included
    float targetMaxX = 0;
    float targetY = 0;  // the height the arrows must come down to
    float g = 9.81f;
    // The narrowest band the middle archer's arrow may land in, about the
    // row's middle, when the shooting row is wider than the target row: one
    // spacing of the target row keeps every arrow's chance on a body, where
    // a narrower band could put them all between the bodies.
    float minBand = 1.5f;
    // The band of vertical speed the volleys use: its half-width.
    float upSpread = 0.5f;
    // The miss boxes land this far before and past the row.
    float missNear = 3;
    float missFar = 7;
};

struct EnemyAim {
    Keldrath_Game::Gameplay::EnemyOptions hit;
    Keldrath_Game::Gameplay::Miss miss;
};

// The hitting ranges from which every arrow of a volley lands inside the
// target row (the whole shooting row fires the one force), and the short and
// long miss boxes from which every arrow lands before or past it. Works for
// either direction (target left or right of the shooter).
[[nodiscard]] EnemyAim EnemyAimFor(const AimLayout& layout);

}  // namespace content::ballistics
