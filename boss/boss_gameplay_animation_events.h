#pragma once

#include <string_view>

#include "platform/core/component.h"

class BossGameplay_CharInterface;

// On a projectile owner's animated model: its "StartAim" and "AimReady"
// animation events reach the owner found among its parents.
class BossGameplay_AnimationEvents final : public platform::Component {
public:
    BossGameplay_CharInterface* _bossGameplayPlayer = nullptr;

    void Awake() override;
    bool HandleMessage(std::string_view name) override;
};
