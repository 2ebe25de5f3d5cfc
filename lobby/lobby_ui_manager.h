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

// The lobby's screen hub: its canvases, the battle start and the shop's opening.
class Lobby_UIManager : public platform::Component {
public:
    std::vector<platform::Ref<platform::Canvas>> canvases;
    platform::Event<> OnStartBattle;
    // The shop window opened on a placement (0 coins, 1 gems, 2 bricks).
    platform::Event<int> OnOpenShop;
    int lastShopPlacement = -1;

    // Enables (true) or disables every canvas of the lobby's screens.
    void DisableUI(bool state);
    // The lobby's start-battle button.
    void StartBattle() { OnStartBattle.Raise(); }
    platform::Event<> OnOpenIncomeChest;
    // The income chest window; it comes with the lobby screens.
    void OpenIncomeChest() { OnOpenIncomeChest.Raise(); }
    // The start button of the lobby.
    void PressStartButton() { StartBattle(); }
    // Opens the shop on a placement; the shop window comes with the shop.
    void OpenShop(int placement) {
        lastShopPlacement = placement;
        OnOpenShop.Raise(placement);
    }
};

}  // namespace Lobby
