/*
 * Combines the canvas groups on an object and its ancestors, walking upward from the object
 * itself. With no group on the way, interaction is allowed and the alpha is 1.
 */
#include "platform/ui/canvas_group.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"

namespace platform {

// Both run for every element a frame draws or reads: the groups are read in place, not gathered into a list.

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        // Breaking waits until the object's whole component list is read, so other groups beside
        // the one that stops the walk still count.
        bool stop = false;
        for (const auto& c : t->gameObject().components()) {
            const auto* g = Component::As<CanvasGroup>(c.get());
            if (!g || g->IsPendingDestroy()) continue;
            if (g->enabled() && !g->interactable) return false;
            if (g->ignoreParentGroups) stop = true;
        }
        if (stop) break;
    }
    return true;
}

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float a = 1.0f;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        bool stop = false;
        for (const auto& c : t->gameObject().components()) {
            const auto* g = Component::As<CanvasGroup>(c.get());
            if (!g || g->IsPendingDestroy() || !g->enabled()) continue;
            // Alphas of 0.5 here and 0.5 on the parent give 0.25, or 0.5 if this group ignores its
            // parents.
            a *= g->alpha;
            if (g->ignoreParentGroups) stop = true;
        }
        if (stop) break;
    }
    return a;
}

}  // namespace platform
