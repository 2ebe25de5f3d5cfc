/*
 * Left clicks and direct calls to Press pass the same gate, so an inactive or non-interactable
 * button never invokes onClick.
 */
#include "platform/ui/button.h"

#include "platform/ui/pointer_event_data.h"

namespace platform {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Press();
}

void Button::Press() {
    if (!IsActive() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace platform
