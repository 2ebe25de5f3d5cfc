/*
 * Locks all six axes at zero, the pose the joint was built in.
 */
#include "platform/physics/fixed_joint.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

namespace platform {

void FixedJoint::Configure(btGeneric6DofSpring2Constraint& constraint) const {
    for (int axis = 0; axis < 6; ++axis) constraint.setLimit(axis, 0, 0);
}

}  // namespace platform
