#pragma once

namespace platform {

// Pulls a hinge toward targetPosition (degrees).
struct JointSpring {
    float spring = 0;
    float damper = 0;
    float targetPosition = 0;
};

}  // namespace platform
