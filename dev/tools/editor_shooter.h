#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/math/vector3.h"

namespace platform {
class ObjectTemplate;
}

// Test shooter: launches a copy of a body template from its position at the
// angle that carries it, at `force`, from `a` to `b`.
class EditorShooter : public platform::Component {
public:
    const platform::ObjectTemplate* rb = nullptr;
    float force = 0;
    platform::Ref<platform::Transform> a;  // launch point
    platform::Ref<platform::Transform> b;  // target
    float lastAngle = 0;                   // degrees

    void Shoot();
    // The lower launch angle (degrees) for speed `force` from a to b; 0 when
    // b is out of reach.
    [[nodiscard]] float CalculateAngle() const;
    [[nodiscard]] platform::Vector3 CalculateForce(float angDeg, float force, float dirSwitch,
                                                   platform::Vector3& dir) const;
    // The gizmo pass: logs the angle and draws the flight as 100 spheres.
    void OnDrawGizmos();
};
