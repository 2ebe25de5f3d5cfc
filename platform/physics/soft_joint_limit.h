#pragma once

namespace platform {

// One limit of a joint: degrees for angles, distance for linear limits.
struct SoftJointLimit {
    float limit = 0;
    float bounciness = 0;
    float contactDistance = 0;  // kept
};

}  // namespace platform
