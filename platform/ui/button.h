#pragma once

#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace platform {

// A pressable control: a click (press and release on it) runs onClick.
class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    // What a click does: runs onClick unless the button is inactive or not interactable.
    void Press();
};

}  // namespace platform
