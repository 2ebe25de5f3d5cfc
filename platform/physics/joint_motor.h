#pragma once

namespace platform {

// Drives a hinge at targetVelocity (degrees per second) with at most `force`.
struct JointMotor {
    float targetVelocity = 0;
    float force = 0;
    bool freeSpin = false;  // kept; the motor always brakes to its target
};

}  // namespace platform
