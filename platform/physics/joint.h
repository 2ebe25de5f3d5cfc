#pragma once

#include <memory>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/mathf.h"
#include "platform/math/vector3.h"
#include "platform/physics/rigidbody.h"

class btGeneric6DofSpring2Constraint;
struct btJointFeedback;

namespace platform {

class Physics;

// Base of the joints. A joint ties the Rigidbody on its object (one is added
// when the joint wakes without one, so add the body first) to
// `connectedBody`, or to the world when that is null. Its frame is `axis` and
// the kind's secondary axis at `anchor` (object space); the relative pose
// when the joint is built counts as zero. A joint whose force or torque
// passes breakForce / breakTorque in a step breaks: components of its object
// that are JointBreakListeners hear it and the joint is destroyed.
class Joint : public Component {
public:
    Joint();
    ~Joint() override;

    [[nodiscard]] Rigidbody* connectedBody() const noexcept { return connectedBody_.get(); }
    void SetConnectedBody(Rigidbody* body);
    [[nodiscard]] const Vector3& anchor() const noexcept { return anchor_; }
    void SetAnchor(const Vector3& anchor);
    // In the connected body's space, or world space without one. Filled in
    // when the joint is built while autoConfigureConnectedAnchor is on.
    [[nodiscard]] const Vector3& connectedAnchor() const noexcept { return connectedAnchor_; }
    void SetConnectedAnchor(const Vector3& anchor);
    [[nodiscard]] bool autoConfigureConnectedAnchor() const noexcept { return autoConfigure_; }
    void SetAutoConfigureConnectedAnchor(bool on);
    [[nodiscard]] const Vector3& axis() const noexcept { return axis_; }
    void SetAxis(const Vector3& axis);
    [[nodiscard]] float breakForce() const noexcept { return breakForce_; }
    void SetBreakForce(float force) { breakForce_ = force; }
    [[nodiscard]] float breakTorque() const noexcept { return breakTorque_; }
    void SetBreakTorque(float torque) { breakTorque_ = torque; }
    // Whether the two joined bodies still collide with each other.
    [[nodiscard]] bool enableCollision() const noexcept { return enableCollision_; }
    void SetEnableCollision(bool on);

    // What the joint applied to its body in the last step (torque about the anchor).
    [[nodiscard]] const Vector3& currentForce() const noexcept { return currentForce_; }
    [[nodiscard]] const Vector3& currentTorque() const noexcept { return currentTorque_; }

    // Derived classes that override these must call the base.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    // Second frame axis in object space (made perpendicular to `axis`).
    [[nodiscard]] virtual Vector3 secondaryFrameAxis() const { return Vector3::Up(); }
    // Sets limits, springs and motors of the six axes: 0..2 linear along the
    // frame axes, 3..5 angular about them.
    virtual void Configure(btGeneric6DofSpring2Constraint& constraint) const = 0;
    // The frame changed: rebuild at the next step.
    void Rebuild() { rebuild_ = true; }
    // Limits changed: re-apply them at the next step.
    void Reconfigure() { reconfigure_ = true; }
    [[nodiscard]] btGeneric6DofSpring2Constraint* constraint() const noexcept { return constraint_.get(); }

private:
    friend class Physics;

    Ref<Rigidbody> connectedBody_;
    Vector3 anchor_;
    Vector3 connectedAnchor_;
    Vector3 axis_ = Vector3::Right();
    float breakForce_ = Mathf::Infinity;
    float breakTorque_ = Mathf::Infinity;
    bool autoConfigure_ = true;
    bool enableCollision_ = false;
    Vector3 currentForce_;
    Vector3 currentTorque_;

    // Simulation state, owned by Physics.
    Physics* physics_ = nullptr;
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint_;
    std::unique_ptr<btJointFeedback> feedback_;
    Rigidbody* builtBody_ = nullptr;
    Rigidbody* builtConnected_ = nullptr;
    Vector3 anchorInBody_;  // where the anchor sits relative to the body origin, for the torque
    bool rebuild_ = true;
    bool reconfigure_ = false;
    bool broken_ = false;
};

}  // namespace platform
