/*
 * Stores layout sizes set by hand and returns them unchanged through the layout interfaces. Each
 * value has a getter that layout code calls and a setter that only stores, so a change shows when
 * the sizes are next read.
 */
#pragma once

#include "platform/core/component.h"
#include "platform/ui/layout_interfaces.h"

namespace platform {

// Overrides the layout sizes of its object; negative values leave them to the other components.
class LayoutElement final : public Component, public ILayoutElement, public ILayoutIgnorer {
public:
    [[nodiscard]] float minWidth() const override { return minWidth_; }
    [[nodiscard]] float preferredWidth() const override { return preferredWidth_; }
    [[nodiscard]] float flexibleWidth() const override { return flexibleWidth_; }
    [[nodiscard]] float minHeight() const override { return minHeight_; }
    [[nodiscard]] float preferredHeight() const override { return preferredHeight_; }
    [[nodiscard]] float flexibleHeight() const override { return flexibleHeight_; }
    [[nodiscard]] int layoutPriority() const override { return layoutPriority_; }
    // Comes from ILayoutIgnorer, apart from the sizes: it concerns whether the object takes part
    // in layout at all, not how large it is.
    [[nodiscard]] bool ignoreLayout() const override { return ignoreLayout_; }

    // No setter checks its value or asks for a new layout. A negative size withdraws the override,
    // while 0 is a real size of nothing.
    void SetMinWidth(float v) noexcept { minWidth_ = v; }
    void SetPreferredWidth(float v) noexcept { preferredWidth_ = v; }
    void SetFlexibleWidth(float v) noexcept { flexibleWidth_ = v; }
    void SetMinHeight(float v) noexcept { minHeight_ = v; }
    void SetPreferredHeight(float v) noexcept { preferredHeight_ = v; }
    void SetFlexibleHeight(float v) noexcept { flexibleHeight_ = v; }
    void SetLayoutPriority(int v) noexcept { layoutPriority_ = v; }
    void SetIgnoreLayout(bool v) noexcept { ignoreLayout_ = v; }

private:
    // Starting at -1 means that a newly added element overrides no size until a setter is called.
    float minWidth_ = -1, preferredWidth_ = -1, flexibleWidth_ = -1;
    float minHeight_ = -1, preferredHeight_ = -1, flexibleHeight_ = -1;
    int layoutPriority_ = 1;
    bool ignoreLayout_ = false;
};

}  // namespace platform
