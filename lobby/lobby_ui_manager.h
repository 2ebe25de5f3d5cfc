#pragma once

#include <functional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace platform {
class Canvas;
class GameObject;
}  // namespace platform

namespace Lobby {

// The lobby's screen hub: its canvases and the battle start.
class Lobby_UIManager : public platform::Component {
public:
    std::vector<platform::Ref<platform::Canvas>> canvases;
    platform::Event<> OnStartBattle;

    // Enables (true) or disables every canvas of the lobby's screens.
    void DisableUI(bool state);
    // The lobby's start-battle button.
    void StartBattle() { OnStartBattle.Raise(); }
};

}  // namespace Lobby
