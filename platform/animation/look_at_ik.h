#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

namespace platform {

// Turns the head and spine toward a target; a weight holder, nothing is solved.
class LookAtIK final : public Component {
public:
    float weight = 1;
    Ref<Transform> target;
    float bodyWeight = 0.5f;
    float headWeight = 1;
    float eyesWeight = 1;
    float clampWeight = 0.5f;
};

}  // namespace platform
