/*
 * Runs the shared layout code for axis 0 (horizontal) and axis 1 (vertical), passing true in every
 * call.
 */
#pragma once

#include "platform/ui/horizontal_or_vertical_layout_group.h"

namespace platform {

// Children stacked, top to bottom.
class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override {
        // Only this pass also runs LayoutGroup's own step, and it does so before CalcAlongAxis.
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, true);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

}  // namespace platform
