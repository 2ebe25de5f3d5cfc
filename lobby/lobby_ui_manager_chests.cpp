// The hub's chest calls: the reveal over the lobby and the grants it shows.
#include <string>

#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/level_end/ui_manager.h"
#include "lobby/chest/lobby_chest_opener.h"
#include "lobby/config/lobby_chest_so.h"
#include "lobby/config/lobby_lobby_data_so.h"
#include "lobby/data/lobby_data_controller.h"
#include "lobby/heroes/hero_data.h"
#include "lobby/lobby_manager.h"
#include "lobby/lobby_ui_manager.h"
#include "lobby/ui/lobby_ui_window.h"
#include "lobby/ui/ui_bottom_panel.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace Lobby {

namespace {

using ERewardType = ProgressionReward::ERewardType;
using Template::Managers::GameManager;

// Uses the same fallback as the lobby's start: missing game data or an empty name gives
// "LobbyData".
std::shared_ptr<Lobby_LobbyDataSO> LobbyConfig() {
    auto& data = GameManager::GameData;
    const std::string name = data && !data->main.lobbyData.empty() ? data->main.lobbyData : "LobbyData";
    return Lobby_LobbyDataSO::Get(name);
}

}  // namespace

Lobby_ChestOpener* Lobby_UIManager::ChestOpener() const noexcept { return Lobby_ChestOpener::Instance.get(); }

// Finds the controller that grants go through. The loaded lobby's own comes first; otherwise one
// on the hub's object is used, and added on the first such call.
Lobby_DataController* Lobby_UIManager::ChestDataController() {
    if (Lobby_DataController* lobby = Lobby_Manager::GetLobby_DataController()) return lobby;
    auto* own = gameObject().GetComponent<Lobby_DataController>();
    if (!own) own = gameObject().AddComponent<Lobby_DataController>();
    auto& data = GameManager::GameData;
    // Runs on every call that gets here, also for a component found from before, so the controller
    // works on the saves GameManager holds now. It gets no analytics.
    own->Init(data ? data->main.saves.get() : nullptr, LobbyConfig().get(), nullptr);
    return own;
}

// The loop only writes the hero cards to the log. The grant itself, with `mark`, is left to
// AddChestReward; without a controller neither happens.
void Lobby_UIManager::TakeChestRewards(const ProgressionReward& chest, const std::function<void()>& mark) {
    world().log().Info("Take Rewards");
    for (const ProgressionReward& card : chest.ChestRewards())
        if (card.rewardType == ERewardType::Hero && card.heroData)
            world().log().Info("hero card: " + card.heroData->heroName);
    if (Lobby_DataController* controller = ChestDataController()) controller->AddChestReward(chest, mark);
}

void Lobby_UIManager::AddReward(const ProgressionReward& reward) {
    Lobby_DataController* controller = ChestDataController();
    if (!controller) return;
    controller->TakeReward(reward, false);
    // Comes after the grant, so whoever hears the change reads the new amounts.
    controller->ChangeData();
}

void Lobby_UIManager::OpenChest(const ProgressionReward& reward, Lobby_UIWindow* window,
                                std::function<void()> afterTake, bool waitForTap) {
    // Anything but a chest is only shown: `afterTake` is not run, and no earlier balances are
    // passed on.
    if (reward.rewardType != ERewardType::Chest) {
        Reveal(reward, window, waitForTap, std::nullopt);
        return;
    }
    // What is granted is what the reveal shows: drawn first, granted and
    // marked in one save, then shown.
    const ProgressionReward shown = Lobby_ChestOpener::PrepareChest(reward, LobbyConfig().get());
    std::optional<std::pair<int, int>> before;
    // Must be read before the grant below. With 100 coins and a chest of 50, `before` keeps 100
    // while the record moves on to 150, so the reveal can still start from the old amount.
    if (Lobby_ChestOpener* opener = ChestOpener()) {
        const auto b = opener->ReadBalances();
        before = std::make_pair(b.coins, b.gems);
    }
    // Does not depend on the opener: with no reveal loaded the chest is still granted and marked,
    // and Reveal then only logs a warning.
    TakeChestRewards(shown, afterTake);
    Reveal(shown, window, waitForTap, before);
}

void Lobby_UIManager::OpenChest(const ProgressionReward& shown, Lobby_UIWindow* window, bool waitForTap,
                                std::optional<std::pair<int, int>> before) {
    Reveal(shown, window, waitForTap, before);
}

void Lobby_UIManager::Reveal(const ProgressionReward& shown, Lobby_UIWindow* window, bool waitForTap,
                             std::optional<std::pair<int, int>> before) {
    Lobby_ChestOpener* opener = ChestOpener();
    // Leaves before any screen is touched. The buttons and the tab bar hidden below come back only
    // through the opener's OnHide, which would not come without an opener.
    if (!opener) {
        world().log().Warning("Lobby: no chest reveal loaded to show the reward");
        return;
    }
    OpenOverlay(window);
    std::optional<Lobby_ChestOpener::Balances> balances;
    // The pair is coins first, then gems, as OpenChest packs it. With no pair, `balances` stays
    // empty and the opener is told of no earlier amounts.
    if (before) balances = Lobby_ChestOpener::Balances{before->first, before->second};
    opener->Show(shown, waitForTap, balances);
    SetButtons(false);
    if (auto* panel = Keldrath_Game::UI::UIBottomPanel::Instance.get()) panel->MoveDownPanel();
    // Undoes the steps around it when the reveal closes: OpenButtons shows the buttons and raises
    // the tab bar, and the counters get their pluses back.
    opener->OnHide.Add(this, [this] {
        OpenButtons();
        if (auto* ui = Template::Managers::UIManager::Instance.get()) ui->HideCounterPluses(true);
    });
    if (auto* ui = Template::Managers::UIManager::Instance.get()) ui->HideCounterPluses(false);
    OnOpenAnyWindow.Raise();
}

}  // namespace Lobby
