#pragma once

#include "platform/core/component.h"
#include "platform/ui/raycast_filter.h"

namespace platform {

// A rectangular clip without a graphic of its own (scroll view viewports).
class RectMask2D final : public Component, public IRaycastFilter {
public:
    [[nodiscard]] bool IsRaycastLocationValid(Vector2 screenPoint) const override;
};

}  // namespace platform
