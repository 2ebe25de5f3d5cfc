#pragma once

#include <string_view>

#include "platform/core/component.h"
#include "platform/core/ref.h"

class BossGameplay_Boss;

// On the horse rider's right-hand animation: its strike's events reach the rider.
class BossGameplay_FranceRightHandEvents : public platform::Component {
public:
    platform::Ref<BossGameplay_Boss> _receiver;

    bool HandleMessage(std::string_view name) override;
};
