#include "platform/ui/graphic_raycaster.h"

#include <algorithm>
#include <cstddef>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rect_transform_utility.h"
#include "platform/ui/ui_events.h"

namespace platform {

namespace {

// The canvas the graphics of an object belong to: its own first active one,
// else the one of the objects above.
Canvas* CanvasOf(const GameObject& o, Canvas* above) {
    for (const auto& c : o.components())
        if (auto* cv = Component::As<Canvas>(c.get()); cv && !c->IsPendingDestroy() && cv->isActiveAndEnabled())
            return cv;
    return above;
}

Canvas* CanvasAbove(const Transform* t) {
    for (; t; t = t->parent())
        if (Canvas* c = CanvasOf(t->gameObject(), nullptr)) return c;
    return nullptr;
}

// Visits the active objects below and including `o` in hierarchy order with
// the canvas of each, found on the way down rather than asked of each graphic.
template <class F>
void EachActive(GameObject& o, Canvas* above, F& f) {
    if (!o.activeInHierarchy()) return;
    Canvas* canvas = CanvasOf(o, above);
    f(o, canvas);
    for (int i = 0; i < o.transform().childCount(); ++i) EachActive(o.transform().GetChild(i).gameObject(), canvas, f);
}

}  // namespace

Canvas* GraphicRaycaster::canvas() const {
    auto* c = GetComponent<Canvas>();
    return c && c->isActiveAndEnabled() ? c : nullptr;
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    if (!isActiveAndEnabled()) return;
    Canvas* own = canvas();
    if (!own || own->renderMode == Canvas::RenderMode::WorldSpace) return;
    Canvas* root = own->rootCanvas();
    const Vector2 point = eventData.position;
    const int sorting = own->effectiveSortingOrder();
    const int canvasOrder = world().Module<UIEvents>().CanvasOrder(*root);

    // The hits gather in storage kept between frames (a raycast from inside
    // this one finds it taken and uses its own).
    std::vector<RaycastResult> hits = std::move(hits_);
    hits.clear();
    int depth = 0;
    const auto visit = [&](GameObject& o, Canvas* canvas) {
        const auto& components = o.components();
        for (std::size_t i = 0; i < components.size(); ++i) {
            auto* g = Component::As<Graphic>(components[i].get());
            if (!g || g->IsPendingDestroy() || !g->enabled()) continue;
            const int d = depth++;
            if (!g->raycastTarget || canvas != own) continue;
            const RectTransform* rt = g->rectTransform();
            if (!rt || !RectTransformUtility::RectangleContainsScreenPoint(*rt, point)) continue;
            if (ignoreReversedGraphics) {
                const Vector3 facing = g->transform().rotation() * Vector3::Forward();
                if (facing.z < 0) continue;
            }
            if (!g->Raycast(point)) continue;
            RaycastResult r;
            r.gameObject = &o;
            r.module = this;
            r.graphic = g;
            r.depth = d;
            r.sortingLayer = own->sortingLayerID;
            r.sortingOrder = sorting;
            r.canvasOrder = canvasOrder;
            r.screenPosition = point;
            Vector3 world;
            if (RectTransformUtility::ScreenPointToWorldPointInRectangle(*rt, point, world)) r.worldPosition = world;
            hits.push_back(std::move(r));
        }
    };
    GameObject& top = root->gameObject();
    const Transform* outer = top.transform().parent();
    EachActive(top, CanvasAbove(outer), visit);
    // Depths are distinct, so this order is total.
    std::sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
    for (auto& h : hits) {
        h.index = static_cast<int>(results.size());
        results.push_back(std::move(h));
    }
    hits.clear();
    hits_ = std::move(hits);
}

void GraphicRaycaster::OnEnable() { world().Module<UIEvents>().Register(*this); }

void GraphicRaycaster::OnDisable() {
    if (auto* events = world().FindModule<UIEvents>()) events->Unregister(*this);
}

}  // namespace platform
