#pragma once

namespace platform {

// Discrete tests poses once per step. The continuous modes sweep fast bodies
// between steps so they do not pass through thin colliders: Continuous against
// colliders without a dynamic body, the other two against every collider.
enum class CollisionDetectionMode {
    Discrete = 0,
    Continuous = 1,
    ContinuousDynamic = 2,
    ContinuousSpeculative = 3,
};

}  // namespace platform
