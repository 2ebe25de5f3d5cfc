/*
 * Declares a component that receives pointer-down and pointer-up events and passes both on through
 * one reference to the UI manager, which must be set for the button to have an effect.
 */
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/event_handlers.h"

class BossGameplay_UIManager;

// The aim button: a press starts the aim, its release shoots.
class BossGameplay_AimButton final : public platform::Component,
                                     public platform::IPointerDownHandler,
                                     public platform::IPointerUpHandler {
public:
    platform::Ref<BossGameplay_UIManager> screens;

    void OnPointerDown(platform::PointerEventData& eventData) override;
    void OnPointerUp(platform::PointerEventData& eventData) override;
};
