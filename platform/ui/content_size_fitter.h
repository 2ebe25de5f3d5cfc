#pragma once

#include "platform/core/component.h"
#include "platform/ui/layout_interfaces.h"

namespace platform {

// Sizes its own rectangle to the layout size its object reports (a layout
// group's content, a label's text) when the layout runs.
class ContentSizeFitter final : public Component, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

private:
    void Fit(int axis);
};

}  // namespace platform
