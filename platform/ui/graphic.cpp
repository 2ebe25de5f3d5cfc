/*
 * Works out a graphic's displayed colour, finds its canvas and decides whether a screen point may
 * hit it. The colour is computed at each call from the graphic's own colour, a separate tint and
 * the canvas groups' alpha. Raycast looks at enabled state, groups and filters; it does not
 * compare the point with the rectangle.
 */
#include "platform/ui/graphic.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/raycast_filter.h"
#include "platform/ui/rect_transform.h"

namespace platform {

// The unnamed arguments have no effect: the tint takes the target at once, keeping its present
// alpha unless useAlpha is set.
void Graphic::CrossFadeColor(const Color& target, float, bool, bool useAlpha) {
    tint_ = useAlpha ? target : Color{target.r, target.g, target.b, tint_.a};
}

void Graphic::CrossFadeAlpha(float targetAlpha, float, bool) { tint_.a = targetAlpha; }

Color Graphic::displayedColor() const {
    Color c = color * tint_;
    c.a *= CanvasGroup::EffectiveAlpha(gameObject());
    return c;
}

// The search starts at the graphic's own object, so an active canvas there wins over one higher
// up.
Canvas* Graphic::canvas() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        for (Canvas* c : t->gameObject().GetComponents<Canvas>())
            if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

bool Graphic::Raycast(Vector2 screenPoint) const {
    if (!isActiveAndEnabled()) return false;
    bool ignoreParentGroups = false;
    for (const Transform* t = &transform(); t; t = t->parent()) {
        bool stopAtCanvas = false;
        for (const auto& owned : t->gameObject().components()) {
            Component* c = owned.get();
            if (c->IsPendingDestroy()) continue;
            // An overriding canvas ends the climb only after the rest of this object's components
            // are checked.
            if (auto* cv = Component::As<Canvas>(c); cv && cv->overrideSorting && cv->enabled()) stopAtCanvas = true;
            if (auto* group = Component::As<CanvasGroup>(c)) {
                if (!group->enabled()) continue;
                // Once a group ignores its parents, later groups are passed over, but the climb
                // goes on because a filter further up can still reject the point.
                if (!ignoreParentGroups && group->ignoreParentGroups) {
                    ignoreParentGroups = true;
                    if (!group->blocksRaycasts) return false;
                } else if (!ignoreParentGroups && !group->blocksRaycasts) {
                    return false;
                }
                continue;
            }
            if (auto* filter = Component::As<IRaycastFilter>(c))
                if (!filter->IsRaycastLocationValid(screenPoint)) return false;
        }
        if (stopAtCanvas) break;
    }
    return true;
}

void Graphic::Awake() {
    if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

}  // namespace platform
