#pragma once

namespace platform {

// Angle range of a hinge, in degrees.
struct JointLimits {
    float min = 0;
    float max = 0;
    float bounciness = 0;
};

}  // namespace platform
