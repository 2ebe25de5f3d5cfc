/*
 * Sets the rectangle's size along one axis to the minimum or preferred size LayoutUtility reports,
 * with axis 0 horizontal and any other vertical.
 */
#include "platform/ui/content_size_fitter.h"

#include "platform/core/game_object.h"
#include "platform/ui/layout_utility.h"
#include "platform/ui/rect_transform.h"

namespace platform {

void ContentSizeFitter::Fit(int axis) {
    const FitMode fit = axis == 0 ? horizontalFit : verticalFit;
    // An unconstrained axis keeps its present size and skips the layout query.
    if (fit == FitMode::Unconstrained) return;
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return;
    const float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis)
                                               : LayoutUtility::GetPreferredSize(*rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace platform
