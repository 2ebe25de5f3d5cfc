/*
 * Holds the settings of a hinge and reads its current angle and speed from the live constraint.
 * Each setter stores its value and asks for the settings to be applied again at the next sync,
 * without rebuilding, so the zero angle stays where it was.
 */
#pragma once

#include "platform/physics/joint.h"
#include "platform/physics/joint_limits.h"
#include "platform/physics/joint_motor.h"
#include "platform/physics/joint_spring.h"

namespace platform {

// Turns freely about `axis` only; optionally limited, sprung or motored.
class HingeJoint final : public Joint {
public:
    [[nodiscard]] bool useLimits() const noexcept { return useLimits_; }
    // Limits set while this is off are kept and take effect once it is turned on; the spring and
    // motor switches work the same way.
    void SetUseLimits(bool on) { useLimits_ = on; Reconfigure(); }
    [[nodiscard]] const JointLimits& limits() const noexcept { return limits_; }
    void SetLimits(const JointLimits& limits) { limits_ = limits; Reconfigure(); }
    [[nodiscard]] bool useSpring() const noexcept { return useSpring_; }
    void SetUseSpring(bool on) { useSpring_ = on; Reconfigure(); }
    [[nodiscard]] const JointSpring& spring() const noexcept { return spring_; }
    void SetSpring(const JointSpring& spring) { spring_ = spring; Reconfigure(); }
    [[nodiscard]] bool useMotor() const noexcept { return useMotor_; }
    void SetUseMotor(bool on) { useMotor_ = on; Reconfigure(); }
    [[nodiscard]] const JointMotor& motor() const noexcept { return motor_; }
    void SetMotor(const JointMotor& motor) { motor_ = motor; Reconfigure(); }

    // Degrees from the built pose, and degrees per second.
    [[nodiscard]] float angle() const;
    // Zero, like angle(), while no constraint is built.
    [[nodiscard]] float velocity() const;

protected:
    void Configure(btGeneric6DofSpring2Constraint& constraint) const override;

private:
    JointLimits limits_;
    JointSpring spring_;
    JointMotor motor_;
    bool useLimits_ = false;
    bool useSpring_ = false;
    bool useMotor_ = false;
};

}  // namespace platform
