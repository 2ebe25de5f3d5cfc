/*
 * Holds the settings and the two passes shared by rows and columns; a subclass supplies the
 * direction through isVertical and the axis of the pass.
 */
#pragma once

#include "platform/ui/layout_group.h"

namespace platform {

// Places the children in one row or column.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    // Expanding gives a child a share of spare space even with no flexible size of its own;
    // without control of the size, only its cell grows.
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool reverseArrangement = false;

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;
};

}  // namespace platform
