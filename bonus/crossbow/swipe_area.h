#pragma once

#include <functional>

#include "platform/ui/selectable.h"

namespace BonusLevel {

// The crossbow's full-screen touch area: a press pulls, a lift fires. Input
// reaches the crossbow only while it is enabled and pressable.
class SwipeArea : public platform::Selectable {
public:
    std::function<void(platform::PointerEventData&)> onDown;
    std::function<void(platform::PointerEventData&)> onUp;

    void OnPointerDown(platform::PointerEventData& eventData) override {
        platform::Selectable::OnPointerDown(eventData);
        if (IsInteractable() && onDown) onDown(eventData);
    }
    void OnPointerUp(platform::PointerEventData& eventData) override {
        platform::Selectable::OnPointerUp(eventData);
        if (IsInteractable() && onUp) onUp(eventData);
    }
};

}  // namespace BonusLevel
