#pragma once

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/ui/event_handlers.h"

// On the FIGHT button's hit area: tells when a finger rests on it (false) and leaves (true).
class mapUIPointer final : public platform::Component,
                           public platform::IPointerEnterHandler,
                           public platform::IPointerExitHandler {
public:
    platform::Event<bool> OnPointerAction;

    void OnPointerEnter(platform::PointerEventData& eventData) override;
    void OnPointerExit(platform::PointerEventData& eventData) override;
};
