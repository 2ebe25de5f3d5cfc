#pragma once

#include <string_view>

#include "platform/core/component.h"
#include "platform/core/ref.h"

class BossGameplay_Boss;

// On a boss's model: passes its animation events to the boss.
class BossGameplay_BossAnimationEvents final : public platform::Component {
public:
    platform::Ref<BossGameplay_Boss> _bossGameplayBoss;

    bool HandleMessage(std::string_view name) override;
};
