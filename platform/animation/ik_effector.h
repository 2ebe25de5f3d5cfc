#pragma once

#include "platform/core/ref.h"
#include "platform/core/transform.h"

namespace platform {

// One end of a full-body rig pulled toward a target.
struct IKEffector {
    Ref<Transform> target;
    float positionWeight = 0;
    float rotationWeight = 0;
};

}  // namespace platform
