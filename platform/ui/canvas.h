#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/math/vector2.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/rect_transform.h"

namespace platform {

class RectTransform;

// The root of a UI tree, or a nested canvas that sorts on its own. A root
// screen-space canvas covers the screen: its rectangle is the screen size
// divided by the scaler's factor, scaled back up, so canvas world units are
// screen pixels.
class Canvas final : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    int sortingLayerID = 0;
    // A nested canvas with this set sorts by its own order; without it, by its parent's.
    bool overrideSorting = false;
    float planeDistance = 100.0f;

    [[nodiscard]] bool isRootCanvas() const;
    [[nodiscard]] Canvas* rootCanvas();
    // The nearest active canvas above this one.
    [[nodiscard]] Canvas* parentCanvas() const;
    // The order its graphics are sorted by: its own when root or overriding, else its parent's.
    [[nodiscard]] int effectiveSortingOrder() const;
    [[nodiscard]] float scaleFactor() const noexcept { return scaleFactor_; }
    [[nodiscard]] RectTransform& rectTransform() const;
    [[nodiscard]] Vector2 screenSize() const;

    // Sizes a root screen-space canvas to the screen.
    void UpdateRootRect();
    // Lays out every canvas of the current world now.
    static void ForceUpdateCanvases();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UIEvents;
    float scaleFactor_ = 1.0f;
    RectTransform::Placed placed_;  // when the frame's passes last placed this root's tree
    LayoutPlan layoutPlan_;         // this root's layout parts, kept while the hierarchy holds
    // The canvases on the objects above, nearest first, kept while the world's structure holds: which
    // of them are on is asked at each use. Every root and sorting question of every canvas, read each
    // frame, would otherwise scan the components of every ancestor.
    mutable std::vector<Canvas*> above_;
    mutable std::uint64_t aboveStamp_ = 0;
};

}  // namespace platform
