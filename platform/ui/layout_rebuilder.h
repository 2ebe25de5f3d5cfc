#pragma once

#include "platform/ui/rect_transform.h"

namespace platform {

// Runs the layout of a UI subtree: sizes are gathered bottom-up and applied
// top-down, widths first, then heights (which may depend on the widths).
// Every canvas is laid out once a frame after the late step; this runs it now.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    // The same, placing the tree only when something changed since `placed`.
    static void ForceRebuildLayoutImmediate(RectTransform& root, RectTransform::Placed& placed);
    // Layout runs every frame; kept for code that asks for it.
    static void MarkLayoutForRebuild(RectTransform&) {}

private:
    static void Rebuild(RectTransform& root, RectTransform::Placed* placed);
};

}  // namespace platform
