/*
 * Assembles canvases and rectangles from components in one call and passes simulated clicks to the
 * UIEvents module of the target's world. The returned references point at components of objects
 * that the world creates.
 */
#include "platform/ui/ui_builder.h"

#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_events.h"

namespace platform::ui {

Canvas& CreateCanvas(std::string name, int sortingOrder, Transform* parent) {
    GameObject& o = World::Current().CreateObject(std::move(name), parent);
    o.AddComponent<RectTransform>();
    o.AddComponent<CanvasScaler>();
    auto* canvas = o.AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    o.AddComponent<GraphicRaycaster>();
    // Sizes the root rectangle now instead of leaving it to the next canvas update in UIEvents.
    canvas->UpdateRootRect();
    return *canvas;
}

RectTransform& CreateRect(std::string name, RectTransform& parent, Vector2 anchoredPosition, Vector2 size) {
    // The object goes into the parent's world, which need not be the current one.
    GameObject& o = parent.world().CreateObject(std::move(name), &parent.transform());
    auto* rt = o.AddComponent<RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(anchoredPosition);
    return *rt;
}

void Stretch(RectTransform& rect) {
    // Anchors at the parent's corners with a zero size delta make the size equal the parent's.
    rect.SetAnchors(Vector2::Zero(), Vector2::One());
    rect.SetSizeDelta(Vector2::Zero());
    rect.SetAnchoredPosition(Vector2::Zero());
}

Vector2 ScreenCenter(const RectTransform& rect) {
    const Vector3 c = rect.worldCenter();
    return {c.x, c.y};
}

bool Click(GameObject& target) { return target.world().Module<UIEvents>().SimulateClick(target); }

bool Click(Selectable& target) { return Click(target.gameObject()); }

}  // namespace platform::ui
