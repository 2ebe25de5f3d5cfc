#pragma once

#include "platform/core/component.h"
#include "platform/math/vector2.h"

namespace platform {

// How a screen-space canvas scales with the screen: at the reference
// resolution one canvas unit is one pixel.
class CanvasScaler final : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080.0f, 1920.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0 matches the width, 1 the height; in between blends on a log scale.
    float matchWidthOrHeight = 0.0f;
    float scaleFactor = 1.0f;  // ConstantPixelSize
    float referencePixelsPerUnit = 100.0f;

    [[nodiscard]] float ComputeScaleFactor(Vector2 screenSize) const;
};

}  // namespace platform
