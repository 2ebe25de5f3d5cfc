#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "lobby/quests/quests_manager.h"
#include "platform/core/routine.h"

namespace platform {
class Canvas;
class GameObject;
}  // namespace platform
namespace Template::Scriptable {
class GameDataObject;
}
namespace Keldrath_Game {
class WindowAnimations;
}
namespace UI {
class UILevelVisual;
}
namespace Heroes {
class HeroData;
}
namespace HeroesView {
class Lobby_HeroViewer;
}

namespace Lobby {

class Lobby_ChestOpener;
class Lobby_DataController;
class Lobby_LobbyDataSO;
class Lobby_UIDisplayLevelText;
class Lobby_UIWindow;
struct ProgressionReward;

// The hub of the lobby's screens: it sets up the lobby's widgets, starts the
// battle, opens the shop and drives the tab bar's badges.
class Lobby_UIManager : public platform::Component {
public:
    // Authored.
    std::vector<platform::Ref<platform::GameObject>> buttonsHolder;
    // The hub's windows (the buttons open them through the hub) and every window whose closing it follows.
    platform::Ref<Lobby_UIWindow> gloryWindow, battlePassWidow, timeChestsWindow, incomeChestWindow;
    std::vector<platform::Ref<Lobby_UIWindow>> windows;
    platform::Ref<platform::GameObject> vipChestButton, specialOfferButton, heroOfferButton;
    platform::Ref<UI::UILevelVisual> levelProgress;
    platform::Ref<Lobby_UIDisplayLevelText> levelDisplayText;
    platform::Ref<platform::Canvas> baseGameUIElementsCanvas;
    std::vector<platform::Ref<platform::Canvas>> canvases;

    platform::Ref<Lobby_UIWindow> lastOpenedWindow;
    // Where the shop scrolls when its tab shows next (0 coins, 1 gems, 2 bricks); -1 none.
    int ShopOpenPlacement = -1;
    platform::Event<> OnStartBattle, OnOpenAnyWindow, OnAllWindowsClosed;
    platform::Event<int> OnOpenShop;
    platform::Event<> OnOpenIncomeChest;

    [[nodiscard]] bool IsInited() const noexcept { return inited_; }
    [[nodiscard]] Lobby_DataController* DataController() const noexcept { return dataController_.get(); }

    void Init(Lobby_DataController& dataController, std::shared_ptr<Template::Scriptable::GameDataObject> gameData,
              QuestsSystem::QuestsManager* questsManager);

    // Hides the window (none: presses the battle tab) and remembers it.
    void OpenOverlay(Lobby_UIWindow* window);
    void OpenButtons();
    void SetButtons(bool state);
    // The lobby's start button: one finger only; the level takes over.
    void StartBattle();
    void PressStartButton();
    void OpenIncomeChest();
    // A figure of the lobby's world was tapped: the chest opens the income chest, the obelisk the glory road.
    void SelectItem(platform::GameObject* picked);
    // The lobby's buttons: the window shows, then OnOpenAnyWindow.
    void OpenTimeChestWindow();
    void OpenGloryWindow();
    void OpenBattlePassWindow();
    void CloseAllWindows();
    void OpenShop(int placement);
    void OnCloseWindow();
    // Any lobby progress waiting for the player (the battle tab's badge).
    [[nodiscard]] bool OnChangeLobbyData();
    void SetIconOnBottomPanel();
    void SetMagicOnBottomPanel();
    // Enables (true) or disables every canvas of the lobby's screens.
    void DisableUI(bool state);
    void UpdateVIPChestButton();
    void SetCounterOrder() {}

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

    // The hero viewer, once "HeroPreview" has loaded (the hub adds it with
    // the lobby); null before.
    [[nodiscard]] HeroesView::Lobby_HeroViewer* HeroOpener() const noexcept;
    // The viewer over the lobby with the hero; `afterHide` runs when it
    // closes. Nothing while the viewer's scene is still loading.
    void OpenHeroView(std::shared_ptr<Heroes::HeroData> hero, Lobby_UIWindow* window, std::function<void()> afterHide);

    void OnDestroy() override;

private:
    void HideWindows(bool unlock);
    void CloseWindow(const Keldrath_Game::WindowAnimations* closing);
    platform::Routine HideHeroViewerOnceLoaded();
    [[nodiscard]] Lobby_DataController* ChestDataController();
    void Reveal(const ProgressionReward& shown, Lobby_UIWindow* window, bool waitForTap,
                std::optional<std::pair<int, int>> before);

    bool inited_ = false;
    platform::Ref<Lobby_DataController> dataController_;
    std::shared_ptr<Template::Scriptable::GameDataObject> gameData_;
    std::shared_ptr<Lobby_LobbyDataSO> lobbyData_;
    platform::Ref<QuestsSystem::QuestsManager> questsManager_;
    std::vector<platform::ListenerId> dataListeners_;
};

}  // namespace Lobby
