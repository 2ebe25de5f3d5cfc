#include "platform/ui/layout_rebuilder.h"

#include <cstddef>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/ui/layout_interfaces.h"
#include "platform/ui/rect_transform.h"

namespace platform {

namespace {

// The layout parts of one subtree, found in one walk: for each object with a
// rectangle the range of its components that take part, in component order.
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
struct Plan {
    std::vector<Node> nodes;
    std::vector<Part> parts;
    bool busy = false;
};

// The canvases are laid out every frame: the plan keeps its storage.
thread_local Plan scratchPlan;

bool Takes(const Part& p) { return !p.component->IsPendingDestroy() && p.component->isActiveAndEnabled(); }

void Gather(RectTransform& root, Plan& plan) {
    root.gameObject().ForEachInHierarchy(
        [&](GameObject& o) {
            if (!o.GetComponent<RectTransform>()) return;
            const std::size_t first = plan.parts.size();
            for (const auto& c : o.components()) {
                auto* element = Component::As<ILayoutElement>(c.get());
                auto* controller = Component::As<ILayoutController>(c.get());
                if (!element && !controller) continue;
                const bool self = controller && Component::As<ILayoutSelfController>(c.get());
                plan.parts.push_back({c.get(), element, controller, self});
            }
            plan.nodes.push_back({first, plan.parts.size()});
        },
        false);
}

void Run(RectTransform& root, Plan& plan, RectTransform::Placed* placed) {
    Gather(root, plan);
    if (placed)
        root.UpdateTreeUnlessPlaced(*placed);
    else
        root.ForceUpdateRectTransforms();
    const auto elements = [&](auto&& f) {
        for (auto n = plan.nodes.rbegin(); n != plan.nodes.rend(); ++n)
            for (std::size_t i = n->first; i < n->end; ++i)
                if (Part& p = plan.parts[i]; p.element && Takes(p)) f(*p.element);
    };
    const auto controllers = [&](auto&& f) {
        for (const Node& n : plan.nodes) {
            for (std::size_t i = n.first; i < n.end; ++i)
                if (Part& p = plan.parts[i]; p.controller && p.self && Takes(p)) f(*p.controller);
            for (std::size_t i = n.first; i < n.end; ++i)
                if (Part& p = plan.parts[i]; p.controller && !p.self && Takes(p)) f(*p.controller);
        }
    };
    elements([](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    controllers([](ILayoutController& c) { c.SetLayoutHorizontal(); });
    elements([](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    controllers([](ILayoutController& c) { c.SetLayoutVertical(); });
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) { Rebuild(root, nullptr); }

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root, RectTransform::Placed& placed) {
    Rebuild(root, &placed);
}

void LayoutRebuilder::Rebuild(RectTransform& root, RectTransform::Placed* placed) {
    if (!root.gameObject().activeInHierarchy()) return;
    if (scratchPlan.busy) {  // a rebuild asked for from inside a rebuild
        Plan own;
        Run(root, own, placed);
        return;
    }
    struct Release {
        ~Release() {
            scratchPlan.nodes.clear();
            scratchPlan.parts.clear();
            scratchPlan.busy = false;
        }
    } release;
    scratchPlan.busy = true;
    Run(root, scratchPlan, placed);
}

}  // namespace platform
