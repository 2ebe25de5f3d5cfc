#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/ui/rect_transform.h"

namespace platform {

class Component;
class ILayoutController;
class ILayoutElement;

// The layout parts of one subtree, found in one walk: for each object with a
// rectangle the range of its components that take part, in component order.
// A canvas keeps its tree's plan between frames while the world's structure
// stamp holds (nothing made, freed, (de)activated, moved in the hierarchy).
class LayoutPlan {
private:
    friend class LayoutRebuilder;
    struct Part {
        Component* component;
        ILayoutElement* element;
        ILayoutController* controller;
        bool self;  // a size fitter, run before the groups of its object
    };
    struct Node {
        std::size_t first;
        std::size_t end;
    };
    std::vector<Node> nodes;
    std::vector<Part> parts;
    std::uint64_t stamp = 0;  // the structure it was gathered from; 0: none
    bool busy = false;
};

// Runs the layout of a UI subtree: sizes are gathered bottom-up and applied
// top-down, widths first, then heights (which may depend on the widths).
// Every canvas is laid out once a frame after the late step; this runs it now.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    // The same, placing the tree only when something changed since `placed`.
    static void ForceRebuildLayoutImmediate(RectTransform& root, RectTransform::Placed& placed);
    // The same, gathering the tree's layout parts again only when the world's structure changed since
    // `kept` was gathered.
    static void ForceRebuildLayoutImmediate(RectTransform& root, RectTransform::Placed& placed, LayoutPlan& kept);
    // Layout runs every frame; kept for code that asks for it.
    static void MarkLayoutForRebuild(RectTransform&) {}

private:
    static void Rebuild(RectTransform& root, RectTransform::Placed* placed);
    static void Run(RectTransform& root, LayoutPlan& plan, RectTransform::Placed* placed, bool gather);
    static void Gather(RectTransform& root, LayoutPlan& plan);
};

}  // namespace platform
