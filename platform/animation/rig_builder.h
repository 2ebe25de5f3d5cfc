#pragma once

#include <vector>

#include "platform/animation/rig.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {

// Holds the rigs of an animated object; its enabled flag switches them all.
class RigBuilder final : public Component {
public:
    std::vector<Ref<Rig>> layers;
};

}  // namespace platform
