#pragma once

#include "platform/core/component.h"

namespace platform {

// A physics-driven copy of a unit's skeleton that follows the animation. The
// engine keeps its three blend weights as values: how hard the muscles pull
// toward the animated pose, how firmly the root is pinned to it, and how much
// of the physics pose is shown.
class PuppetRig final : public Component {
public:
    float muscleWeight = 1;
    float pinWeight = 1;
    float mappingWeight = 1;
};

}  // namespace platform
