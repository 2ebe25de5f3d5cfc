#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/ui/layout_interfaces.h"
#include "platform/ui/rect_offset.h"
#include "platform/ui/text_anchor.h"

namespace platform {

class RectTransform;

// Base of the groups that place their active children. Its own layout sizes
// (what a parent group or a size fitter reads) are the totals of the last
// layout pass, 0 until one has run.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void CalculateLayoutInputHorizontal() override;
    [[nodiscard]] float minWidth() const override { return totalMin_[0]; }
    [[nodiscard]] float preferredWidth() const override { return totalPreferred_[0]; }
    [[nodiscard]] float flexibleWidth() const override { return totalFlexible_[0]; }
    [[nodiscard]] float minHeight() const override { return totalMin_[1]; }
    [[nodiscard]] float preferredHeight() const override { return totalPreferred_[1]; }
    [[nodiscard]] float flexibleHeight() const override { return totalFlexible_[1]; }

    [[nodiscard]] const std::vector<RectTransform*>& rectChildren() const noexcept { return children_; }
    void Awake() override;

protected:
    [[nodiscard]] RectTransform& rectTransform() const;
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    [[nodiscard]] float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    [[nodiscard]] float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    [[nodiscard]] float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    [[nodiscard]] float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    [[nodiscard]] float GetAlignmentOnAxis(int axis) const;
    // Anchors the child to the parent's top-left corner and places it `pos`
    // in from the left (axis 0) or top (axis 1), sizing it when size >= 0.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size = -1.0f);

    std::vector<RectTransform*> children_;

private:
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
};

}  // namespace platform
