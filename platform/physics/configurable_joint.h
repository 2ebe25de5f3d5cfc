/*
 * Holds the settings of a joint whose six axes are restricted separately. Setters store a value
 * and then flag the work: a changed axis direction asks for a rebuild, while a changed motion or
 * limit only asks for the limits to be applied again. Physics acts on both flags at its next sync,
 * calling Configure on the live constraint.
 */
#pragma once

#include "platform/physics/configurable_joint_motion.h"
#include "platform/physics/joint.h"
#include "platform/physics/soft_joint_limit.h"

namespace platform {

// Each of the six axes of the frame (axis, secondaryAxis, their cross
// product) locked, limited or free. Linear limits are plus or minus
// linearLimit; angular X runs from lowAngularXLimit to highAngularXLimit, Y and
// Z plus or minus their limits (Y stays below 90 degrees). Drives are not
// simulated.
class ConfigurableJoint final : public Joint {
public:
    [[nodiscard]] const Vector3& secondaryAxis() const noexcept { return secondaryAxis_; }
    // The frame's directions are fixed when the constraint is built, so this needs a rebuild,
    // which also makes the current relative pose the new zero.
    void SetSecondaryAxis(const Vector3& axis) { secondaryAxis_ = axis; Rebuild(); }

    [[nodiscard]] ConfigurableJointMotion xMotion() const noexcept { return motion_[0]; }
    void SetXMotion(ConfigurableJointMotion m) { SetMotion(0, m); }
    [[nodiscard]] ConfigurableJointMotion yMotion() const noexcept { return motion_[1]; }
    void SetYMotion(ConfigurableJointMotion m) { SetMotion(1, m); }
    [[nodiscard]] ConfigurableJointMotion zMotion() const noexcept { return motion_[2]; }
    void SetZMotion(ConfigurableJointMotion m) { SetMotion(2, m); }
    [[nodiscard]] ConfigurableJointMotion angularXMotion() const noexcept { return motion_[3]; }
    void SetAngularXMotion(ConfigurableJointMotion m) { SetMotion(3, m); }
    [[nodiscard]] ConfigurableJointMotion angularYMotion() const noexcept { return motion_[4]; }
    void SetAngularYMotion(ConfigurableJointMotion m) { SetMotion(4, m); }
    [[nodiscard]] ConfigurableJointMotion angularZMotion() const noexcept { return motion_[5]; }
    void SetAngularZMotion(ConfigurableJointMotion m) { SetMotion(5, m); }

    [[nodiscard]] const SoftJointLimit& linearLimit() const noexcept { return linearLimit_; }
    // One limit serves all three linear axes; it has effect on those whose motion is Limited.
    void SetLinearLimit(const SoftJointLimit& l) { linearLimit_ = l; Reconfigure(); }
    [[nodiscard]] const SoftJointLimit& lowAngularXLimit() const noexcept { return lowAngularX_; }
    void SetLowAngularXLimit(const SoftJointLimit& l) { lowAngularX_ = l; Reconfigure(); }
    [[nodiscard]] const SoftJointLimit& highAngularXLimit() const noexcept { return highAngularX_; }
    void SetHighAngularXLimit(const SoftJointLimit& l) { highAngularX_ = l; Reconfigure(); }
    [[nodiscard]] const SoftJointLimit& angularYLimit() const noexcept { return angularY_; }
    void SetAngularYLimit(const SoftJointLimit& l) { angularY_ = l; Reconfigure(); }
    [[nodiscard]] const SoftJointLimit& angularZLimit() const noexcept { return angularZ_; }
    void SetAngularZLimit(const SoftJointLimit& l) { angularZ_ = l; Reconfigure(); }

protected:
    Vector3 secondaryFrameAxis() const override { return secondaryAxis_; }
    void Configure(btGeneric6DofSpring2Constraint& constraint) const override;

private:
    // Axis 0..2 is linear x, y, z and 3..5 angular x, y, z, the numbering Configure passes on to
    // Bullet. Reapplying limits keeps the zero pose.
    void SetMotion(int axis, ConfigurableJointMotion m) {
        motion_[axis] = m;
        Reconfigure();
    }
    Vector3 secondaryAxis_ = Vector3::Up();
    // With all axes free the joint holds nothing until some motion is set.
    ConfigurableJointMotion motion_[6] = {ConfigurableJointMotion::Free, ConfigurableJointMotion::Free,
                                          ConfigurableJointMotion::Free, ConfigurableJointMotion::Free,
                                          ConfigurableJointMotion::Free, ConfigurableJointMotion::Free};
    SoftJointLimit linearLimit_;
    SoftJointLimit lowAngularX_;
    SoftJointLimit highAngularX_;
    SoftJointLimit angularY_;
    SoftJointLimit angularZ_;
};

}  // namespace platform
