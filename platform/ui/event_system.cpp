/*
 * Forwards calls on the component to its world's UIEvents module, which holds the drag threshold
 * and answers raycast and selection queries. Event systems in one world therefore share that
 * state. Awake registers the component with the module and OnDestroy unregisters it.
 */
#include "platform/ui/event_system.h"

#include "platform/core/world.h"
#include "platform/ui/ui_events.h"

namespace platform {

// Works on the current world, as SetCurrent does, while the non-static methods use the world the
// component belongs to.
EventSystem* EventSystem::current() {
    auto* events = World::Current().FindModule<UIEvents>();
    return events ? events->currentEventSystem() : nullptr;
}

void EventSystem::SetCurrent(EventSystem* system) { World::Current().Module<UIEvents>().SetCurrentEventSystem(system); }

int EventSystem::pixelDragThreshold() const { return world().Module<UIEvents>().pixelDragThreshold; }
// Setting this through one event system changes it for the others in the same world.
void EventSystem::SetPixelDragThreshold(int pixels) { world().Module<UIEvents>().pixelDragThreshold = pixels; }

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    world().Module<UIEvents>().RaycastAll(eventData, results);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
    return world().Module<UIEvents>().IsPointerOverGameObject(pointerId);
}

GameObject* EventSystem::currentSelectedGameObject() const {
    return world().Module<UIEvents>().currentSelectedGameObject();
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    world().Module<UIEvents>().SetSelectedGameObject(selected);
}

bool EventSystem::alreadySelecting() const { return world().Module<UIEvents>().alreadySelecting(); }

void EventSystem::Awake() { world().Module<UIEvents>().Register(*this); }

void EventSystem::OnDestroy() {
    // Without a UIEvents module there is nothing to unregister from.
    if (auto* events = world().FindModule<UIEvents>()) events->Unregister(*this);
}

}  // namespace platform
