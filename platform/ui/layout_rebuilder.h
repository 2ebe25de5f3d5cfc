#pragma once

namespace platform {

class RectTransform;

// Runs the layout of a UI subtree: sizes are gathered bottom-up and applied
// top-down, widths first, then heights (which may depend on the widths).
// Every canvas is laid out once a frame after the late step; this runs it now.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    // Layout runs every frame; kept for code that asks for it.
    static void MarkLayoutForRebuild(RectTransform&) {}
};

}  // namespace platform
