#pragma once

#include <array>

#include "platform/core/component.h"
#include "platform/math/rect.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace platform {

// The rectangle of a UI object, placed by anchors in its parent's rectangle.
// The object's Transform stays the source of rotation and scale; this
// component writes the Transform's local x and y from the anchors, and picks
// up a local position that someone else set (a tween, a reparent that kept
// the world position) as a new anchored position.
class RectTransform final : public Component {
public:
    enum class Edge { Left, Right, Top, Bottom };
    enum class Axis { Horizontal, Vertical };

    [[nodiscard]] Vector2 anchorMin() const noexcept { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    [[nodiscard]] Vector2 anchorMax() const noexcept { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    [[nodiscard]] Vector2 pivot() const noexcept { return pivot_; }
    void SetPivot(Vector2 v);
    [[nodiscard]] Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    [[nodiscard]] Vector2 sizeDelta() const noexcept { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);
    // Lower-left and upper-right corners relative to the anchors.
    [[nodiscard]] Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 v);
    [[nodiscard]] Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 v);

    // In local space: the pivot is the origin.
    [[nodiscard]] Rect rect() const;
    // Bottom-left, top-left, top-right, bottom-right.
    [[nodiscard]] std::array<Vector3, 4> GetLocalCorners() const;
    [[nodiscard]] std::array<Vector3, 4> GetWorldCorners() const;
    // World position of the rectangle's centre (which is not the pivot's unless the pivot is centred).
    [[nodiscard]] Vector3 worldCenter() const;

    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    [[nodiscard]] RectTransform* parentRectTransform() const;
    // The parent's rectangle in the parent's space; empty at the top of a UI tree.
    [[nodiscard]] Rect parentRect() const;

    RectTransform();

    // Writes the local positions of this rectangle and every one below it.
    void ForceUpdateRectTransforms();
    // When a tree was last placed. The walk reads only the local positions,
    // parents and children of the rectangles it placed (which it watches) and
    // whether a rectangle was new, so while neither count moved a walk would
    // write nothing.
    struct Placed {
        unsigned long changes = 0;
        unsigned long created = 0;
        bool valid = false;
    };
    // ForceUpdateRectTransforms, skipped when nothing changed since `placed`.
    void UpdateTreeUnlessPlaced(Placed& placed);
    // Writes the local positions from the topmost rectangle above down to this one.
    void UpdateChain();

private:
    void Sync() const;
    // The calls below take the parent's rectangle in place of asking for it.
    [[nodiscard]] Rect RectIn(const Rect& parent) const;
    void Apply(const Rect& parent);
    void UpdateTree(const Rect& parent);
    Rect ApplyChain();
    [[nodiscard]] Vector2 AnchorReference(const Rect& parent) const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    mutable Vector2 anchoredPosition_{};
    Vector2 sizeDelta_{100.0f, 100.0f};
    mutable Vector2 written_{};  // last local x, y written to the Transform
    bool hasWritten_ = false;
};

}  // namespace platform
