#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

class mapUIManager;

// The attack button: its click raises the screens' attack action.
class mapAttackRegionButtonUI final : public platform::Component {
public:
    platform::Ref<mapUIManager> uiManager;

    void Init(mapUIManager& manager) { uiManager = &manager; }
    void PressAttackButton();
};
