/*
 * Answers size queries by asking the active layout elements on one object and settling their
 * differences by priority. Nothing is cached, so an answer is as fresh as the values the elements
 * hold at that moment.
 */
#include "platform/ui/layout_utility.h"

#include <climits>
#include <functional>

#include "platform/core/game_object.h"
#include "platform/ui/layout_interfaces.h"
#include "platform/ui/rect_transform.h"

namespace platform {

namespace {

float Property(const RectTransform& rect, const std::function<float(const ILayoutElement&)>& get, float fallback) {
    float value = fallback;
    int best = INT_MIN;
    for (const auto& owned : rect.gameObject().components()) {
        const Component* c = owned.get();
        if (c->IsPendingDestroy() || !c->isActiveAndEnabled()) continue;
        const auto* e = dynamic_cast<const ILayoutElement*>(c);
        if (!e) continue;
        const int priority = e->layoutPriority();
        if (priority < best) continue;
        const float v = get(*e);
        // Skipped before best is raised, so a high priority without an opinion does not silence
        // lower ones. Priority 1 reporting -1, then two elements of priority 0 reporting 30 and
        // 50, give 50.
        if (v < 0) continue;
        if (priority > best) {
            value = v;
            best = priority;
        } else if (v > value) {
            value = v;
        }
    }
    return value;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Property(rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0)
                     : Property(rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    const float min = GetMinSize(rect, axis);
    const float preferred = axis == 0 ? Property(rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0)
                                      : Property(rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0);
    // The two sizes may come from different components, so the preferred one can be the smaller: a
    // minimum of 80 and a preference of 50 give 80.
    return min > preferred ? min : preferred;
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Property(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0)
                     : Property(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}

}  // namespace platform
