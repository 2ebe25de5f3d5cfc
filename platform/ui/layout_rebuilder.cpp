#include "platform/ui/layout_rebuilder.h"

#include <vector>

#include "platform/core/game_object.h"
#include "platform/ui/layout_interfaces.h"
#include "platform/ui/rect_transform.h"

namespace platform {

namespace {

template <class T, class F>
void Each(GameObject& o, F&& f) {
    std::vector<T*> items;
    for (const auto& c : o.components())
        if (!c->IsPendingDestroy() && c->isActiveAndEnabled())
            if (auto* t = dynamic_cast<T*>(c.get())) items.push_back(t);
    for (T* t : items) f(*t);
}

// Self controllers (size fitters) first, so a group lays out inside its fitted size.
template <class F>
void EachController(GameObject& o, F&& f) {
    Each<ILayoutController>(o, [&](ILayoutController& c) {
        if (dynamic_cast<ILayoutSelfController*>(&c)) f(c);
    });
    Each<ILayoutController>(o, [&](ILayoutController& c) {
        if (!dynamic_cast<ILayoutSelfController*>(&c)) f(c);
    });
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    if (!root.gameObject().activeInHierarchy()) return;
    std::vector<GameObject*> nodes;
    root.gameObject().ForEachInHierarchy(
        [&](GameObject& o) {
            if (o.GetComponent<RectTransform>()) nodes.push_back(&o);
        },
        false);
    root.ForceUpdateRectTransforms();
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        Each<ILayoutElement>(**it, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    for (GameObject* o : nodes) EachController(*o, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        Each<ILayoutElement>(**it, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    for (GameObject* o : nodes) EachController(*o, [](ILayoutController& c) { c.SetLayoutVertical(); });
}

}  // namespace platform
