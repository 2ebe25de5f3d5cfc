/*
 * Binds the shared row-or-column code to a row by passing false for isVertical in each pass.
 */
#pragma once

#include "platform/ui/horizontal_or_vertical_layout_group.h"

namespace platform {

// Children side by side, left to right.
class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override {
        // The base step belongs to the horizontal pass alone and runs before CalcAlongAxis goes
        // through children_.
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, false);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

}  // namespace platform
