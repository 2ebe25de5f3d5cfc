#pragma once

#include "platform/math/vector2.h"

namespace platform {

// A component above a graphic that can reject hits at some screen points (a mask).
class IRaycastFilter {
public:
    virtual ~IRaycastFilter() = default;
    [[nodiscard]] virtual bool IsRaycastLocationValid(Vector2 screenPoint) const = 0;
};

}  // namespace platform
