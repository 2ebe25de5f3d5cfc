/*
 * Sizes and places a group's children as equal cells in rows and columns. The two
 * CalculateLayoutInput methods turn the child count and the constraint into a column or row count
 * and report the space that needs. SetCellsAlongAxis then does the placing in two steps: the
 * horizontal pass gives children their anchors and size, and the vertical pass works out the grid
 * and writes both coordinates. The horizontal steps belong before the vertical ones, since a
 * flexible grid derives its row count from the width the group has by then.
 */
#include "platform/ui/grid_layout_group.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/ui/rect_transform.h"

namespace platform {

// Reports the width for the fewest and the preferred number of columns. The base step runs first,
// before children_ is counted.
void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(children_.size());
    int minColumns = 0, preferredColumns = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount;
    } else if (constraint == Constraint::FixedRowCount) {
        // Rounds up so that a part-filled column still counts: 7 children in 3 rows give 2.33 and
        // so 3 columns. The 0.001 keeps an exact division from being pushed up by float error: 6
        // in 3 rows stays at 2.
        minColumns = preferredColumns =
            static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(constraintCount) - 0.001f));
    } else {
        minColumns = 1;
        // A flexible grid prefers a roughly square shape: 10 children have a root of 3.16 and ask
        // for 4 columns, 9 ask for 3.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const float pad = static_cast<float>(padding.horizontal());
    // Each column brings one spacing, and the last one is taken off again: 3 columns of 100 with
    // spacing 10 need 330 - 10 = 320 plus padding.
    SetLayoutInputForAxis(pad + (cellSize.x + spacing.x) * static_cast<float>(minColumns) - spacing.x,
                          pad + (cellSize.x + spacing.x) * static_cast<float>(preferredColumns) - spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(children_.size());
    int minRows = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(constraintCount) - 0.001f));
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = constraintCount;
    } else {
        // Uses the group's current width, so a flexible grid's height is only right once its width
        // has been set.
        const float width = rectTransform().rect().width;
        // One spacing is added to the width because n cells have n - 1 gaps: a width of 320 with
        // cells of 100 and spacing 10 gives 330 / 110 = 3 columns. At least one column is kept
        // however narrow the group is.
        const int cellCountX = std::max(
            1, static_cast<int>(std::floor((width - static_cast<float>(padding.horizontal()) + spacing.x + 0.001f) /
                                           (cellSize.x + spacing.x))));
        minRows = static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(cellCountX)));
    }
    const float minSpace =
        static_cast<float>(padding.vertical()) + (cellSize.y + spacing.y) * static_cast<float>(minRows) - spacing.y;
    // Minimum and preferred height are the same, as the row count is already settled here.
    SetLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

// Axis 0 only prepares the children; axis 1 positions them on both axes, because the column and
// row counts may depend on both the final width and the final height.
void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const int count = static_cast<int>(children_.size());
    if (axis == 0) {
        for (RectTransform* child : children_) {
            // Both anchors sit on one point, so the size delta set next is the child's size
            // whatever the size of the group.
            child->SetAnchors(Vector2::Up(), Vector2::Up());
            child->SetSizeDelta(cellSize);
        }
        return;
    }
    const Rect r = rectTransform().rect();
    int cellCountX = 1, cellCountY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellCountX = constraintCount;
        // Integer division rounded up: 7 children in 3 columns take 2 + 1 = 3 rows. A count that
        // fits in one row leaves the initial 1.
        if (count > cellCountX) cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
    } else if (constraint == Constraint::FixedRowCount) {
        cellCountY = constraintCount;
        if (count > cellCountY) cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
    } else {
        // A cell step of zero or less would make the division meaningless, so the count becomes
        // unlimited here and is cut down to the number of children below.
        cellCountX = cellSize.x + spacing.x <= 0
                         ? INT_MAX
                         : std::max(1, static_cast<int>(std::floor(
                                           (r.width - static_cast<float>(padding.horizontal()) + spacing.x + 0.001f) /
                                           (cellSize.x + spacing.x))));
        cellCountY = cellSize.y + spacing.y <= 0
                         ? INT_MAX
                         : std::max(1, static_cast<int>(std::floor(
                                           (r.height - static_cast<float>(padding.vertical()) + spacing.y + 0.001f) /
                                           (cellSize.y + spacing.y))));
    }
    // The corner's number holds two flags: the remainder by 2 means right, the quotient means
    // lower. LowerLeft is 2, giving cornerX 0 and cornerY 1.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    int cellsPerMainAxis, actualX, actualY;
    const int n = std::max(count, 1);
    if (startAxis == StartAxis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // The block that gets aligned is no larger than the children need: 2 children in a grid 5
        // columns wide make a block 2 wide, so they are aligned as a pair and not as a row of 5.
        actualX = std::clamp(cellCountX, 1, n);
        actualY = std::clamp(cellCountY, 1, static_cast<int>(std::ceil(static_cast<float>(count) /
                                                                         static_cast<float>(cellsPerMainAxis))));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, n);
        actualX = std::clamp(cellCountX, 1, static_cast<int>(std::ceil(static_cast<float>(count) /
                                                                         static_cast<float>(cellsPerMainAxis))));
    }
    // The block's size without padding: 3 columns of 100 with spacing 10 take 300 + 20 = 320.
    const Vector2 required{static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
                           static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y};
    const Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int posX, posY;
        if (startAxis == StartAxis::Horizontal) {
            // With 3 cells to a row, child 4 lands in column 1 of row 1. The other start axis
            // swaps the two results and fills columns first.
            posX = i % cellsPerMainAxis;
            posY = i / cellsPerMainAxis;
        } else {
            posX = i / cellsPerMainAxis;
            posY = i % cellsPerMainAxis;
        }
        // Starting from the right or the bottom mirrors the cell inside the block: in a block 3
        // wide, column 0 becomes column 2.
        if (cornerX == 1) posX = actualX - 1 - posX;
        if (cornerY == 1) posY = actualY - 1 - posY;
        SetChildAlongAxis(*children_[i], 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(posX), cellSize.x);
        SetChildAlongAxis(*children_[i], 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(posY), cellSize.y);
    }
}

}  // namespace platform
