#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/ui/pointer_event_data.h"
#include "platform/ui/raycast_result.h"

namespace platform {

class GameObject;

// The scene's handle on the UI events (see UIEvents). Disabling every event
// system in the world stops pointer events.
class EventSystem final : public Component {
public:
    // The first enabled event system of the current world, or none.
    [[nodiscard]] static EventSystem* current();
    static void SetCurrent(EventSystem* system);

    [[nodiscard]] int pixelDragThreshold() const;
    void SetPixelDragThreshold(int pixels);

    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results);
    [[nodiscard]] bool IsPointerOverGameObject(int pointerId = -1);
    [[nodiscard]] GameObject* currentSelectedGameObject() const;
    void SetSelectedGameObject(GameObject* selected);
    [[nodiscard]] bool alreadySelecting() const;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace platform
