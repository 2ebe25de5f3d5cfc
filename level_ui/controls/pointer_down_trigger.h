#pragma once

#include "platform/core/component.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/ui_event.h"

namespace Keldrath_Game::UI {

// Runs its listeners when a pointer goes down on its object, before the
// click of a button there (the ability's preview starts at the press).
class PointerDownTrigger : public platform::Component, public platform::IPointerDownHandler {
public:
    platform::UIEvent<> onPointerDown;

    void OnPointerDown(platform::PointerEventData& /*eventData*/) override { onPointerDown.Invoke(); }
};

}  // namespace Keldrath_Game::UI
