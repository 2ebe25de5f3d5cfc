/*
 * Maps twist and swing limits in degrees onto a Bullet six-axis constraint, where axes 0 to 2 are
 * linear and 3 to 5 angular in radians.
 */
#include "platform/physics/character_joint.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include <algorithm>

#include "platform/math/mathf.h"

namespace platform {

CharacterJoint::CharacterJoint() {
    lowTwist_.limit = -20;
    highTwist_.limit = 70;
    swing1_.limit = 40;
    swing2_.limit = 40;
}

void CharacterJoint::Configure(btGeneric6DofSpring2Constraint& c) const {
    for (int axis = 0; axis < 3; ++axis) c.setLimit(axis, 0, 0);
    // Bullet frees an axis whose lower limit exceeds its upper one, so low must not exceed high.
    c.setLimit(3, lowTwist_.limit * Mathf::Deg2Rad, highTwist_.limit * Mathf::Deg2Rad);
    // One axis holds a single bounce value, so the larger of the two ends applies.
    c.setBounce(3, std::max(lowTwist_.bounciness, highTwist_.bounciness));
    // The middle axis of the angle decomposition cannot reach 90 degrees.
    const float s1 = std::min(std::fabs(swing1_.limit), 89.0f) * Mathf::Deg2Rad;
    c.setLimit(4, -s1, s1);
    c.setBounce(4, swing1_.bounciness);
    const float s2 = std::min(std::fabs(swing2_.limit), 180.0f) * Mathf::Deg2Rad;
    c.setLimit(5, -s2, s2);
    c.setBounce(5, swing2_.bounciness);
}

}  // namespace platform
