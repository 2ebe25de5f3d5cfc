#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace platform {
class Canvas;
class GameObject;
}  // namespace platform

namespace Lobby {

class Lobby_ChestOpener;
class Lobby_DataController;
class Lobby_UIWindow;
struct ProgressionReward;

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

    // The chest reveal, once its scene has loaded.
    [[nodiscard]] Lobby_ChestOpener* ChestOpener() const noexcept;
    // Grant and reveal: the chest's copy as the reveal shows it is granted
    // with the caller's `afterTake` (which marks the chest taken without a
    // save of its own) in one save, then revealed, waiting for a tap when
    // `waitForTap`. An archer or hero is only shown: its caller grants it.
    void OpenChest(const ProgressionReward& reward, Lobby_UIWindow* window, std::function<void()> afterTake,
                   bool waitForTap);
    // Reveal only: the caller granted and saved `shown` (a copy from
    // Lobby_ChestOpener::PrepareChest) with its mark; `before` holds the
    // balances from before that grant.
    void OpenChest(const ProgressionReward& shown, Lobby_UIWindow* window, bool waitForTap,
                   std::optional<std::pair<int, int>> before = std::nullopt);
    // Grants every card of the chest, `count` times, runs `mark`, and saves once.
    void TakeChestRewards(const ProgressionReward& chest, const std::function<void()>& mark = {});
    // A shop grant: the reward `count` times and the lobby's change event,
    // nothing of the progression tracks.
    void AddReward(const ProgressionReward& reward);

private:
    [[nodiscard]] Lobby_DataController* ChestDataController();
    void Reveal(const ProgressionReward& shown, Lobby_UIWindow* window, bool waitForTap,
                std::optional<std::pair<int, int>> before);
};

}  // namespace Lobby
