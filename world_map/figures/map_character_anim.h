#pragma once

#include <string_view>

#include "platform/core/component.h"
#include "platform/core/event.h"

// On a figure's model: relays the sword strike its attack clip calls for.
class mapCharacterAnim final : public platform::Component {
public:
    static constexpr std::string_view kStrikeEvent = "MakeSwordAttack";

    platform::Event<> OnSwordAttack;

    void MakeSwordAttack() { OnSwordAttack.Raise(); }

    bool HandleMessage(std::string_view name) override {
        if (name != kStrikeEvent) return false;
        MakeSwordAttack();
        return true;
    }
};
