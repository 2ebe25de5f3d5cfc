/*
 * Turns the six per-axis motions and their limits into Bullet constraint limits, converting angles
 * from degrees to radians on the way.
 */
#include "platform/physics/configurable_joint.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include <algorithm>
#include <cmath>

#include "platform/math/mathf.h"

namespace platform {

void ConfigurableJoint::Configure(btGeneric6DofSpring2Constraint& c) const {
    auto apply = [&](int axis, float lo, float hi, float bounce) {
        switch (motion_[axis]) {
            case ConfigurableJointMotion::Locked: c.setLimit(axis, 0, 0); break;
            case ConfigurableJointMotion::Limited:
                c.setLimit(axis, lo, hi);
                c.setBounce(axis, bounce);
                break;
            // Bullet reads a lower limit above the upper as a free axis.
            case ConfigurableJointMotion::Free: c.setLimit(axis, 1, -1); break;
        }
    };
    const float lin = std::fabs(linearLimit_.limit);
    for (int axis = 0; axis < 3; ++axis) apply(axis, -lin, lin, linearLimit_.bounciness);
    apply(3, lowAngularX_.limit * Mathf::Deg2Rad, highAngularX_.limit * Mathf::Deg2Rad,
          std::max(lowAngularX_.bounciness, highAngularX_.bounciness));
    // The constraint is built with XYZ rotation order, whose middle angle is only defined within
    // 90 degrees either way, so a limit of 120 becomes 89.
    const float y = std::min(std::fabs(angularY_.limit), 89.0f) * Mathf::Deg2Rad;
    apply(4, -y, y, angularY_.bounciness);
    const float z = std::min(std::fabs(angularZ_.limit), 180.0f) * Mathf::Deg2Rad;
    apply(5, -z, z, angularZ_.bounciness);
}

}  // namespace platform
