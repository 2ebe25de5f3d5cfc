#pragma once

#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace platform {

class RectTransform;

// Conversions between screen points (pixels, origin bottom-left) and UI
// rectangles. Screen-space canvases map one world unit to one pixel, so a
// screen point is a world point with z along the view direction.
class RectTransformUtility {
public:
    // The point where the view ray through `screenPoint` meets the rectangle's plane.
    [[nodiscard]] static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                                 Vector3& worldPoint);
    // The same point in the rectangle's local space (pivot at the origin).
    [[nodiscard]] static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                                 Vector2& localPoint);
    [[nodiscard]] static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);
    [[nodiscard]] static Vector2 WorldToScreenPoint(const Vector3& worldPoint) { return {worldPoint.x, worldPoint.y}; }
};

}  // namespace platform
