/*
 * Sizes root screen-space canvases to the screen and works out which canvas governs another. Root
 * and sorting queries all go through parentCanvas, which reads a list of ancestor canvases cached
 * against the world's structure stamp. Enabling registers the canvas with UIEvents and then sizes
 * it; disabling unregisters it.
 */
#include "platform/ui/canvas.h"

#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_events.h"

namespace platform {

Canvas* Canvas::parentCanvas() const {
    // A component that comes or goes moves the stamp, so the kept pointers are never stale.
    const std::uint64_t stamp = world().structureStamp();
    // Stamp 0 also means the list was never filled, so a world whose stamp is 0 is scanned again
    // on each call.
    if (aboveStamp_ != stamp || aboveStamp_ == 0) {
        above_.clear();
        for (const Transform* t = transform().parent(); t; t = t->parent())
            for (const auto& component : t->gameObject().components())
                if (auto* c = Component::As<Canvas>(component.get())) above_.push_back(c);
        aboveStamp_ = stamp;
    }
    for (Canvas* c : above_)
        if (!c->IsPendingDestroy() && c->isActiveAndEnabled()) return c;
    return nullptr;
}

bool Canvas::isRootCanvas() const { return parentCanvas() == nullptr; }

Canvas* Canvas::rootCanvas() {
    Canvas* c = this;
    while (Canvas* p = c->parentCanvas()) c = p;
    return c;
}

// Climbs until it meets an overriding canvas or a root: under a root with order 5, a plain canvas
// with order 2 sorts by 5, but by 2 once it overrides.
int Canvas::effectiveSortingOrder() const {
    if (overrideSorting) return sortingOrder;
    const Canvas* parent = parentCanvas();
    return parent ? parent->effectiveSortingOrder() : sortingOrder;
}

RectTransform& Canvas::rectTransform() const {
    auto* rt = GetComponent<RectTransform>();
    if (!rt) rt = gameObject().AddComponent<RectTransform>();
    return *rt;
}

Vector2 Canvas::screenSize() const {
    const Input& input = world().input();
    return {static_cast<float>(input.screenWidth()), static_cast<float>(input.screenHeight())};
}

void Canvas::UpdateRootRect() {
    if (renderMode == RenderMode::WorldSpace || !isRootCanvas()) return;
    const Vector2 screen = screenSize();
    const auto* scaler = GetComponent<CanvasScaler>();
    scaleFactor_ = scaler && scaler->enabled() ? scaler->ComputeScaleFactor(screen) : 1.0f;
    // A factor of zero or less would break the division below.
    if (scaleFactor_ <= 0) scaleFactor_ = 1.0f;
    RectTransform& rt = rectTransform();
    // On a 1440 x 2560 screen with factor 2 the rectangle is 720 x 1280 units, and the local scale
    // of 2 brings it back to 1440 x 2560.
    const Vector2 size = screen / scaleFactor_;
    const Vector3 scale{scaleFactor_, scaleFactor_, scaleFactor_};
    // Each setter runs only on a difference, so an unchanged screen writes nothing to the
    // transform.
    if (transform().localScale() != scale) transform().SetLocalScale(scale);
    if (rt.anchorMin() != Vector2::Zero() || rt.anchorMax() != Vector2::Zero())
        rt.SetAnchors(Vector2::Zero(), Vector2::Zero());
    if (rt.pivot() != Vector2{0.5f, 0.5f}) rt.SetPivot({0.5f, 0.5f});
    if (rt.sizeDelta() != size) rt.SetSizeDelta(size);
    // The pivot is the centre, so half the screen puts the lower left corner at the origin.
    if (rt.anchoredPosition() != screen * 0.5f) rt.SetAnchoredPosition(screen * 0.5f);
}

void Canvas::ForceUpdateCanvases() {
    if (auto* events = World::Current().FindModule<UIEvents>()) events->UpdateLayouts();
}

void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
    world().Module<UIEvents>();
}

void Canvas::OnEnable() {
    world().Module<UIEvents>().Register(*this);
    UpdateRootRect();
}

void Canvas::OnDisable() {
    if (auto* events = world().FindModule<UIEvents>()) events->Unregister(*this);
}

}  // namespace platform
