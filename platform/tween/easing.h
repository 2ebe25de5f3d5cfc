#pragma once

#include "platform/tween/ease.h"

namespace platform {

// The standard ease functions over t in [0, 1]. Every ease maps 0 to 0 and 1
// to 1; Back and Elastic overshoot in between.
class Easing {
public:
    static constexpr float kDefaultOvershoot = 1.70158f;

    // `Default` and `Custom` read as OutQuad here; the tween resolves them.
    [[nodiscard]] static float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);
    [[nodiscard]] static float OutBounce(float t);
};

}  // namespace platform
