#pragma once

#include "platform/physics/joint.h"
#include "platform/physics/soft_joint_limit.h"

namespace platform {

// A ragdoll limb joint: twist about `axis` within [lowTwist, highTwist] and
// swing about swingAxis (swing1) and about the third axis (swing2) within
// plus or minus their limits. Positions stay locked. Swing1 is kept below 90
// degrees.
class CharacterJoint final : public Joint {
public:
    CharacterJoint();

    [[nodiscard]] const Vector3& swingAxis() const noexcept { return swingAxis_; }
    void SetSwingAxis(const Vector3& axis) { swingAxis_ = axis; Rebuild(); }
    [[nodiscard]] const SoftJointLimit& lowTwistLimit() const noexcept { return lowTwist_; }
    void SetLowTwistLimit(const SoftJointLimit& l) { lowTwist_ = l; Reconfigure(); }
    [[nodiscard]] const SoftJointLimit& highTwistLimit() const noexcept { return highTwist_; }
    void SetHighTwistLimit(const SoftJointLimit& l) { highTwist_ = l; Reconfigure(); }
    [[nodiscard]] const SoftJointLimit& swing1Limit() const noexcept { return swing1_; }
    void SetSwing1Limit(const SoftJointLimit& l) { swing1_ = l; Reconfigure(); }
    [[nodiscard]] const SoftJointLimit& swing2Limit() const noexcept { return swing2_; }
    void SetSwing2Limit(const SoftJointLimit& l) { swing2_ = l; Reconfigure(); }

protected:
    Vector3 secondaryFrameAxis() const override { return swingAxis_; }
    void Configure(btGeneric6DofSpring2Constraint& constraint) const override;

private:
    Vector3 swingAxis_ = Vector3::Up();
    SoftJointLimit lowTwist_;
    SoftJointLimit highTwist_;
    SoftJointLimit swing1_;
    SoftJointLimit swing2_;
};

}  // namespace platform
