#pragma once

#include "platform/core/component.h"
#include "platform/math/color.h"

namespace platform {

// An outline round the renderers of its object, on while the component is
// enabled. Nothing is drawn here: the window draws it as a ribbon round the
// renderer's bounds and the screen reader reports it.
class OutlineHighlight final : public Component {
public:
    Color outlineColor{0, 0, 0, 1};
    float outlineWidth = 0.5f;
};

}  // namespace platform
