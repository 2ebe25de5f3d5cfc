/*
 * Locks five of the six constraint axes and sets limits, spring and motor on the sixth, the turn
 * about the hinge axis, converting degrees to radians.
 */
#include "platform/physics/hinge_joint.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include "platform/math/mathf.h"

namespace platform {

void HingeJoint::Configure(btGeneric6DofSpring2Constraint& c) const {
    for (int axis : {0, 1, 2, 4, 5}) c.setLimit(axis, 0, 0);
    if (useLimits_) {
        c.setLimit(3, limits_.min * Mathf::Deg2Rad, limits_.max * Mathf::Deg2Rad);
        c.setBounce(3, limits_.bounciness);
    } else {
        c.setLimit(3, 1, -1);  // lower above upper: free
    }
    // Set on both branches, because a reconfigured constraint still carries its earlier spring and
    // motor state.
    c.enableSpring(3, useSpring_);
    if (useSpring_) {
        c.setStiffness(3, spring_.spring);
        c.setDamping(3, spring_.damper);
        c.setEquilibriumPoint(3, spring_.targetPosition * Mathf::Deg2Rad);
    }
    c.enableMotor(3, useMotor_);
    if (useMotor_) {
        c.setTargetVelocity(3, motor_.targetVelocity * Mathf::Deg2Rad);
        c.setMaxMotorForce(3, motor_.force);
    }
}

float HingeJoint::angle() const {
    btGeneric6DofSpring2Constraint* c = constraint();
    if (!c) return 0;
    // Refreshes the cached frames from the current body poses before the angle is read.
    c->calculateTransforms();
    return static_cast<float>(c->getAngle(0)) * Mathf::Rad2Deg;
}

float HingeJoint::velocity() const {
    btGeneric6DofSpring2Constraint* c = constraint();
    if (!c) return 0;
    c->calculateTransforms();
    const btVector3 axis = c->getAxis(0);
    // Spin relative to the other body: 90 against 30 degrees per second about the axis reads 60.
    const btVector3 w = c->getRigidBodyA().getAngularVelocity() - c->getRigidBodyB().getAngularVelocity();
    return static_cast<float>(w.dot(axis)) * Mathf::Rad2Deg;
}

}  // namespace platform
