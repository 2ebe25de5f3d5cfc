#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/core/component.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/physics/collision_detection_mode.h"
#include "platform/physics/force_mode.h"
#include "platform/physics/rigidbody_constraints.h"

class btCollisionShape;
class btCompoundShape;
class btRigidBody;

namespace platform {

class Collider;
class Physics;

// A simulated body. Its colliders are those on its object and on children
// without a body of their own. The centre of mass is the object's origin.
// Forces and impulses added between steps act at the next step; velocity
// reads show the last step's result. After each step the body's pose is
// written to its transform; a transform moved by code is pushed back to the
// body before the next step.
class Rigidbody final : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    [[nodiscard]] float mass() const noexcept { return mass_; }
    void SetMass(float mass);
    [[nodiscard]] float drag() const noexcept { return drag_; }
    void SetDrag(float drag) { drag_ = drag < 0 ? 0 : drag; }
    [[nodiscard]] float angularDrag() const noexcept { return angularDrag_; }
    void SetAngularDrag(float drag) { angularDrag_ = drag < 0 ? 0 : drag; }
    [[nodiscard]] bool useGravity() const noexcept { return useGravity_; }
    void SetUseGravity(bool use);
    [[nodiscard]] bool isKinematic() const noexcept { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    // When off the body still moves but touches nothing.
    [[nodiscard]] bool detectCollisions() const noexcept { return detectCollisions_; }
    void SetDetectCollisions(bool detect) { detectCollisions_ = detect; }

    [[nodiscard]] Vector3 velocity() const;
    void SetVelocity(const Vector3& v);
    // Radians per second.
    [[nodiscard]] Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& w);
    [[nodiscard]] float maxAngularVelocity() const noexcept { return maxAngularVelocity_; }
    void SetMaxAngularVelocity(float w) { maxAngularVelocity_ = w < 0 ? 0 : w; }

    [[nodiscard]] RigidbodyConstraints constraints() const noexcept { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);
    [[nodiscard]] bool freezeRotation() const noexcept {
        return HasFlag(constraints_, RigidbodyConstraints::FreezeRotation);
    }
    void SetFreezeRotation(bool freeze);

    [[nodiscard]] CollisionDetectionMode collisionDetectionMode() const noexcept { return detection_; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode) { detection_ = mode; }

    // Kept for authored values; the solver runs one iteration count for all bodies.
    [[nodiscard]] int solverIterations() const noexcept { return solverIterations_; }
    void SetSolverIterations(int n) { solverIterations_ = n; }
    [[nodiscard]] int solverVelocityIterations() const noexcept { return solverVelocityIterations_; }
    void SetSolverVelocityIterations(int n) { solverVelocityIterations_ = n; }

    [[nodiscard]] bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddForce(float x, float y, float z, ForceMode mode = ForceMode::Force) { AddForce({x, y, z}, mode); }
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddTorque(float x, float y, float z, ForceMode mode = ForceMode::Force) { AddTorque({x, y, z}, mode); }
    void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    // Pushes away from `position`, acting at the body's point nearest it. The
    // strength falls off linearly to zero at `radius` (0: no fall-off); bodies
    // farther away are untouched. `upwardsModifier` lowers the centre used for
    // the direction only, so the push lifts.
    void AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    // The same for many bodies at once, as each would have it alone. A
    // building breaking into hundreds of parts uses them: one by one, each
    // body leaving the world rescans every touching pair, and each push syncs
    // the whole world again, so the cost grew with the square of the parts.
    static void SetIsKinematic(std::span<Rigidbody* const> bodies, bool kinematic);
    static void AddExplosionForce(std::span<Rigidbody* const> bodies, float force, const Vector3& position,
                                  float radius, float upwardsModifier = 0, ForceMode mode = ForceMode::Force);

    // Kinematic bodies travel there during the next step, pushing what they
    // meet; dynamic ones are placed there before it.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    [[nodiscard]] Vector3 position() const;
    void SetPosition(const Vector3& position);
    [[nodiscard]] Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    [[nodiscard]] Vector3 worldCenterOfMass() const { return position(); }
    [[nodiscard]] Vector3 GetPointVelocity(const Vector3& worldPoint) const;
    // Nearest point on the body's colliders to `position`.
    [[nodiscard]] Vector3 ClosestPointOnBounds(const Vector3& position) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Collider;
    friend class Physics;
    // Pushes mass, inertia, kinematic flag, gravity and freezes to the body.
    void ApplyMassAndFlags();
    // AddExplosionForce on a world already synced.
    void AddExplosionForceSynced(float force, const Vector3& position, float radius, float upwardsModifier,
                                 ForceMode mode);
    void ClearPending();

    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    float maxAngularVelocity_ = 7;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    bool detectCollisions_ = true;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    CollisionDetectionMode detection_ = CollisionDetectionMode::Discrete;
    int solverIterations_ = 6;
    int solverVelocityIterations_ = 1;

    // Held until the body exists, then kept on it.
    Vector3 velocity_;
    Vector3 angularVelocity_;

    // Added since the last step.
    Vector3 force_;
    Vector3 torque_;
    Vector3 impulse_;
    Vector3 angularImpulse_;
    Vector3 velocityChange_;
    Vector3 angularVelocityChange_;
    bool hasMovePosition_ = false;
    bool hasMoveRotation_ = false;
    Vector3 movePosition_;
    Quaternion moveRotation_ = Quaternion::Identity();

    // Simulation state, owned by Physics.
    Physics* physics_ = nullptr;
    std::unique_ptr<btRigidBody> body_;
    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<btCollisionShape> empty_;
    std::vector<Collider*> solids_;    // children of compound_, in order
    std::vector<Collider*> triggers_;  // trigger colliders that follow the body
    unsigned syncedVersion_ = 0;
    bool compoundDirty_ = true;
    Vector3 preStepPosition_;
    Quaternion preStepRotation_ = Quaternion::Identity();
    Vector3 preStepVelocity_;
};

}  // namespace platform
