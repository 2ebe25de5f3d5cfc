#pragma once

#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace platform {

class Camera;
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

    // Whether the rectangle stands on a world-space canvas (a figure's badge):
    // its units are world units, not pixels.
    [[nodiscard]] static bool OnWorldSpaceCanvas(const RectTransform& rect);
    // The rectangle's corners in screen pixels (bottom-left, top-left,
    // top-right, bottom-right). A world-space canvas is seen through `camera`,
    // the one that draws it; a screen-space canvas is laid out in pixels and
    // needs none. False when a corner lies behind the camera or past
    // its far plane, or a world-space rectangle has no camera.
    [[nodiscard]] static bool ScreenCorners(const RectTransform& rect, const Camera* camera, Vector2 (&out)[4]);
};

}  // namespace platform
