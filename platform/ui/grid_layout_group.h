/*
 * Declares a layout group whose settings fix the cell size, the fill order and how columns and
 * rows are counted; both placing passes go through one private method told apart by axis.
 */
#pragma once

#include "platform/math/vector2.h"
#include "platform/ui/layout_group.h"

namespace platform {

// Children in a grid of equal cells.
class GridLayoutGroup final : public LayoutGroup {
public:
    // The values are used in arithmetic: odd means right, 2 and above means lower. Renumbering
    // them breaks the placement.
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class StartAxis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing{};
    Corner startCorner = Corner::UpperLeft;
    StartAxis startAxis = StartAxis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    // Columns or rows, depending on `constraint`; ignored while that is Flexible. It is used as a
    // divisor, so it must be at least 1.
    int constraintCount = 2;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

private:
    void SetCellsAlongAxis(int axis);
};

}  // namespace platform
