/*
 * Declares the size queries that layout code asks of a rectangle, each as a general form taking an
 * axis and as width and height shorthands for it. The object needs no layout element: without an
 * opinion from one, the answer is 0.
 */
#pragma once

namespace platform {

class RectTransform;

// Reads the layout sizes the components of a rectangle's object report
// (see ILayoutElement). Axis 0 is horizontal, 1 vertical.
class LayoutUtility {
public:
    [[nodiscard]] static float GetMinSize(const RectTransform& rect, int axis);
    // Not below GetMinSize for the same axis, so callers need not compare the two themselves.
    [[nodiscard]] static float GetPreferredSize(const RectTransform& rect, int axis);
    [[nodiscard]] static float GetFlexibleSize(const RectTransform& rect, int axis);
    [[nodiscard]] static float GetMinWidth(const RectTransform& rect) { return GetMinSize(rect, 0); }
    [[nodiscard]] static float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
    [[nodiscard]] static float GetFlexibleWidth(const RectTransform& rect) { return GetFlexibleSize(rect, 0); }
    [[nodiscard]] static float GetMinHeight(const RectTransform& rect) { return GetMinSize(rect, 1); }
    [[nodiscard]] static float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, 1); }
    [[nodiscard]] static float GetFlexibleHeight(const RectTransform& rect) { return GetFlexibleSize(rect, 1); }
};

}  // namespace platform
