#pragma once

#include "platform/physics/joint.h"

namespace platform {

// Holds the two bodies in their relative pose.
class FixedJoint final : public Joint {
protected:
    void Configure(btGeneric6DofSpring2Constraint& constraint) const override;
};

}  // namespace platform
