#pragma once

#include "platform/core/component.h"
#include "platform/ui/raycast_filter.h"

namespace platform {

// Clips the UI below it to this object's rectangle: hits outside it are rejected.
class Mask final : public Component, public IRaycastFilter {
public:
    bool showMaskGraphic = true;
    [[nodiscard]] bool IsRaycastLocationValid(Vector2 screenPoint) const override;
};

}  // namespace platform
