#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/math/vector3.h"

namespace platform {

// Aims a bone at a source object; a weight holder, nothing is solved.
class MultiAimConstraint final : public Component {
public:
    float weight = 1;
    Ref<Transform> constrainedObject;
    Ref<Transform> sourceObject;
    float sourceWeight = 1;
    Vector3 offset;  // Euler degrees added to the aim
    Vector3 aimAxis = Vector3::Forward();
    Vector3 upAxis = Vector3::Up();
    float minLimit = -180;
    float maxLimit = 180;
};

}  // namespace platform
