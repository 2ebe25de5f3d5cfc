#pragma once

#include <string_view>

#include "platform/core/component.h"

namespace Lobby {

// On the chest models: the clips' "OnChestDropped", "OnChestStartOpen" and
// "OnChestOpened" events play the reveal's three chest sounds.
class Lobby_ChestOpenerAnimationEvents final : public platform::Component {
public:
    void OnChestDropped();
    void OnChestStartOpen();
    void OnChestOpened();

    bool HandleMessage(std::string_view name) override;
};

}  // namespace Lobby
