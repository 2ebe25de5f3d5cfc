/*
 * Turns a screen size into one scale factor, either fixed or derived from the ratios of screen to
 * reference resolution.
 */
#include "platform/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "platform/math/mathf.h"

namespace platform {

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
    const float wx = screen.x / referenceResolution.x;
    const float wy = screen.y / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand: return std::min(wx, wy);
        case ScreenMatchMode::Shrink: return std::max(wx, wy);
        case ScreenMatchMode::MatchWidthOrHeight:
        default: {
            // Blending logarithms treats doubling and halving as equals: ratios 2 and 0.5 at a
            // match of 0.5 give logs 1 and -1, so factor 1, not the 1.25 of a plain average.
            const float logW = std::log2(wx);
            const float logH = std::log2(wy);
            return std::exp2(Mathf::Lerp(logW, logH, matchWidthOrHeight));
        }
    }
}

}  // namespace platform
