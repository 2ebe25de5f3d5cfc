#include "platform/ui/graphic_raycaster.h"

#include <algorithm>

#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rect_transform_utility.h"
#include "platform/ui/ui_events.h"

namespace platform {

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

    std::vector<RaycastResult> hits;
    int depth = 0;
    root->gameObject().ForEachInHierarchy(
        [&](GameObject& o) {
            for (Graphic* g : o.GetComponents<Graphic>()) {
                if (g->IsPendingDestroy() || !g->enabled()) continue;
                const int d = depth++;
                if (!g->raycastTarget || g->canvas() != own) continue;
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
        },
        false);
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
    for (auto& h : hits) {
        h.index = static_cast<int>(results.size());
        results.push_back(std::move(h));
    }
}

void GraphicRaycaster::OnEnable() { world().Module<UIEvents>().Register(*this); }

void GraphicRaycaster::OnDisable() {
    if (auto* events = world().FindModule<UIEvents>()) events->Unregister(*this);
}

}  // namespace platform
