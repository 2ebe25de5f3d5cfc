/*
 * Flattens a UI subtree into a list of layout parts and drives them in four passes: horizontal
 * inputs, horizontal sizes, vertical inputs, vertical sizes. Rectangles are placed before the
 * passes, so controllers start from current positions. A plan is either the thread's scratch plan,
 * gathered for each rebuild, or one the caller keeps and reuses while the structure stamp holds. A
 * busy flag on each guards it against nested rebuilds, which would otherwise refill the vectors
 * being walked.
 */
#include "platform/ui/layout_rebuilder.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/layout_interfaces.h"
#include "platform/ui/rect_transform.h"

namespace platform {

namespace {

// The canvases are laid out every frame: the plan keeps its storage.
thread_local LayoutPlan scratchPlan;

// Tested at the moment of each call, not while gathering, so a component disabled or marked for
// destruction by an earlier callback is skipped, and a kept plan follows enabled states without a
// new walk.
template <class Part>
bool Takes(const Part& p) { return !p.component->IsPendingDestroy() && p.component->isActiveAndEnabled(); }

}  // namespace

void LayoutRebuilder::Gather(RectTransform& root, LayoutPlan& plan) {
    plan.nodes.clear();
    plan.parts.clear();
    // Taken before the walk, so a structure change during or after it leaves the plan with an old
    // stamp and the next call gathers again.
    plan.stamp = root.world().structureStamp();
    root.gameObject().ForEachInHierarchy(
        [&](GameObject& o) {
            if (!o.GetComponent<RectTransform>()) return;
            // Ranges are stored as indices because parts may reallocate while it grows.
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

void LayoutRebuilder::Run(RectTransform& root, LayoutPlan& plan, RectTransform::Placed* placed, bool gather) {
    if (gather) Gather(root, plan);
    if (placed)
        root.UpdateTreeUnlessPlaced(*placed);
    else
        root.ForceUpdateRectTransforms();
    // Only the groups compute anything from their elements, and only controllers write sizes: a tree
    // without one (most HUDs, the boss's health bars) has nothing to lay out.
    if (std::none_of(plan.parts.begin(), plan.parts.end(), [](const LayoutPlan::Part& p) { return p.controller; }))
        return;
    const auto elements = [&](auto&& f) {
        // Walked backwards so that children report before the parents that sum them up; this
        // relies on the gathering walk visiting parents first.
        for (auto n = plan.nodes.rbegin(); n != plan.nodes.rend(); ++n)
            for (std::size_t i = n->first; i < n->end; ++i)
                if (auto& p = plan.parts[i]; p.element && Takes(p)) f(*p.element);
    };
    const auto controllers = [&](auto&& f) {
        // Parents go before children, and on one object the self controllers go first, so a group
        // divides the size its own fitter has just set.
        for (const auto& n : plan.nodes) {
            for (std::size_t i = n.first; i < n.end; ++i)
                if (auto& p = plan.parts[i]; p.controller && p.self && Takes(p)) f(*p.controller);
            for (std::size_t i = n.first; i < n.end; ++i)
                if (auto& p = plan.parts[i]; p.controller && !p.self && Takes(p)) f(*p.controller);
        }
    };
    elements([](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    controllers([](ILayoutController& c) { c.SetLayoutHorizontal(); });
    elements([](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    controllers([](ILayoutController& c) { c.SetLayoutVertical(); });
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) { Rebuild(root, nullptr); }

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root, RectTransform::Placed& placed) {
    Rebuild(root, &placed);
}

void LayoutRebuilder::Rebuild(RectTransform& root, RectTransform::Placed* placed) {
    if (!root.gameObject().activeInHierarchy()) return;
    if (scratchPlan.busy) {  // a rebuild asked for from inside a rebuild
        LayoutPlan own;
        Run(root, own, placed, true);
        return;
    }
    // Runs on an exception too. Clearing drops the component pointers, which may dangle by the
    // next rebuild, but keeps the vectors' capacity.
    struct Release {
        ~Release() {
            scratchPlan.nodes.clear();
            scratchPlan.parts.clear();
            scratchPlan.busy = false;
        }
    } release;
    scratchPlan.busy = true;
    Run(root, scratchPlan, placed, true);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root, RectTransform::Placed& placed,
                                                  LayoutPlan& kept) {
    if (!root.gameObject().activeInHierarchy()) return;
    if (kept.busy) {  // the same root asked for again from inside its own rebuild
        Rebuild(root, &placed);
        return;
    }
    kept.busy = true;
    struct Release {
        LayoutPlan& plan;
        ~Release() { plan.busy = false; }
    } release{kept};
    // The parts stay in the plan afterwards; only a stamp of 0 or one that differs from the
    // world's brings a new walk.
    Run(root, kept, &placed, kept.stamp == 0 || kept.stamp != root.world().structureStamp());
}

}  // namespace platform
