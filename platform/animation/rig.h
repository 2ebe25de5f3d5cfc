#pragma once

#include "platform/core/component.h"

namespace platform {

// A group of rig constraints with an overall weight. Nothing is solved; the
// values are kept for whoever reads them.
class Rig final : public Component {
public:
    float weight = 1;
};

}  // namespace platform
