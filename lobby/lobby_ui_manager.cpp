/*
 * Runs the lobby's screens from one place. Init stores the data and config and subscribes to the
 * windows' hide events and to the data's change event. From then on a hidden window leads to the
 * check that raises OnAllWindowsClosed, and a data change works out the tab bar's badges again.
 * The methods that open a window show it first and raise their events after. The tab bar, the
 * level's screens and the game manager are looked up at each use and skipped when absent.
 */
#include "lobby/lobby_ui_manager.h"

#include "lobby/heroes/lobby_hero_viewer.h"
#include "platform/core/scene_manager.h"

#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/level_end/ui_manager.h"
#include "lobby/config/lobby_lobby_data_so.h"
#include "lobby/data/lobby_data_controller.h"
#include "lobby/heroes/heroes_manager.h"
#include "lobby/lobby_links.h"
#include "lobby/ui/lobby_ui_display_level_text.h"
#include "lobby/ui/lobby_ui_window.h"
#include "lobby/ui/ui_bottom_panel.h"
#include "lobby/ui/ui_level_visual.h"
#include "lobby/world/lobby_world_markers.h"
#include "framework/popups/window_animations.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"

namespace Lobby {

using Keldrath_Game::UI::UIBottomPanel;

// Call it once per hub: nothing here tests inited_, and a second run would add every listener
// again.
void Lobby_UIManager::Init(Lobby_DataController& dataController,
                           std::shared_ptr<Template::Scriptable::GameDataObject> gameData,
                           QuestsSystem::QuestsManager* questsManager) {
    dataController_ = &dataController;
    gameData_ = std::move(gameData);
    questsManager_ = questsManager;
    if (gameData_)
        lobbyData_ = Lobby_LobbyDataSO::Get(gameData_->main.lobbyData.empty() ? "LobbyData" : gameData_->main.lobbyData);
    // Runs after the fields above are stored, so the shop can already ask the hub for its
    // DataController().
    if (const auto& offers = LobbyLinks::Get().initOfferButtons) offers(*this);
    // Each window hands its own animations to CloseWindow, which leaves them out of its count.
    // Empty entries and windows without animations get no listener.
    for (auto& w : windows)
        if (Lobby_UIWindow* window = w.get())
            if (auto* animations = window->Window())
                animations->OnHide.Add(this, [this, closing = platform::Ref<Keldrath_Game::WindowAnimations>(animations)] {
                    CloseWindow(closing.get());
                });
    if (auto* strip = levelProgress.get()) strip->Init(gameData_);
    if (auto* caption = levelDisplayText.get()) caption->Init(gameData_);
    auto& changed = dataController.OnLobbyDataChanged();
    // The ids are kept so that OnDestroy can remove exactly these listeners from the record.
    dataListeners_.push_back(changed.Add(this, [this] { SetIconOnBottomPanel(); }));
    dataListeners_.push_back(changed.Add(this, [this] { SetMagicOnBottomPanel(); }));
    // The listeners hear only later changes, so the badge is set once here from the data as it
    // stands.
    SetIconOnBottomPanel();
    // The hero viewer's stage waits hidden beside the lobby.
    auto& scenes = world().scenes();
    const std::string viewer(HeroesView::Lobby_HeroViewer::kSceneName);
    // Additive keeps the lobby loaded. The load is asynchronous, so the viewer's Instance is not
    // expected yet and the coroutine below waits for it.
    if (scenes.Exists(viewer) && !scenes.IsLoaded(viewer)) {
        (void)scenes.LoadSceneAsync(viewer, platform::LoadSceneMode::Additive);
        StartCoroutine(HideHeroViewerOnceLoaded());
    }
    inited_ = true;
}

// Waits at most 600 frames, which is ten seconds at 60 frames a second, then hides the viewer if
// it has appeared.
platform::Routine Lobby_UIManager::HideHeroViewerOnceLoaded() {
    // A bounded wait: a scene that fails to build leaves the hub without a viewer.
    for (int frame = 0; frame < 600 && !HeroesView::Lobby_HeroViewer::Instance; ++frame) co_await platform::NextFrame();
    // A viewer that is active and already has its hero stays open: it was put to use during the
    // wait, and disabling it would close it under the player.
    if (auto* viewer = HeroesView::Lobby_HeroViewer::Instance.get())
        if (!viewer->IsHeroViewActive() || !viewer->heroData) viewer->Disable();
}

void Lobby_UIManager::OnDestroy() {
    // The record outlives the lobby scene: its listeners go with the hub.
    if (Lobby_DataController* data = dataController_.get())
        for (auto id : dataListeners_) data->OnLobbyDataChanged().Remove(id);
    dataListeners_.clear();
}

// Three cases: no window presses the battle tab, a window whose animations count as shown is
// hidden through them, and any other has its object switched off.
void Lobby_UIManager::OpenOverlay(Lobby_UIWindow* window) {
    // The window is closed, not only hidden: one still counted as shown would not open again and would keep
    // holding the input.
    if (!window) UIBottomPanel::OpenBattle();
    else if (auto* animations = window->Window(); animations && animations->isShowed) animations->HideNow();
    else window->gameObject().SetActive(false);
    lastOpenedWindow = window;
}

void Lobby_UIManager::OpenButtons() {
    SetButtons(true);
    if (auto* bar = UIBottomPanel::Instance.get()) bar->MoveUpPanel(0);
}

void Lobby_UIManager::SetButtons(bool state) {
    for (auto& holder : buttonsHolder)
        if (holder) holder->SetActive(state);
}

// Reaches only the windows in the `windows` list that count as shown. `unlock` goes on to each
// HideWindow: true when a battle starts, false when the shop opens or all windows are closed.
void Lobby_UIManager::HideWindows(bool unlock) {
    for (auto& w : windows)
        if (Lobby_UIWindow* window = w.get())
            if (auto* animations = window->Window(); animations && animations->isShowed) animations->HideWindow(unlock);
}

void Lobby_UIManager::StartBattle() {
    // Only a second finger blocks the start; a count of 0 passes, so a press that comes without a
    // touch still works.
    if (world().input().touchCount() > 1) return;
    HideWindows(true);
    if (auto* bar = UIBottomPanel::Instance.get()) bar->TabPressed(UIBottomPanel::BATTLE_INDEX);
    // Raised before MergeStart, so its listeners run before the level takes over.
    OnStartBattle.Raise();
    if (auto* gm = Template::Managers::GameManager::Instance.get()) gm->MergeStart();
}

void Lobby_UIManager::PressStartButton() {
    if (Lobby_UIWindow* pass = battlePassWidow.get()) pass->Hide();
    StartBattle();
}

void Lobby_UIManager::OpenIncomeChest() {
    if (Lobby_UIWindow* pass = battlePassWidow.get()) pass->Hide();
    if (Lobby_UIWindow* window = incomeChestWindow.get()) (void)window->Show();
    OnOpenIncomeChest.Raise();
    OnOpenAnyWindow.Raise();
}

void Lobby_UIManager::SelectItem(platform::GameObject* picked) {
    if (!picked) return;
    // The chest is tested first and returns, so an object with both markers opens only the income
    // chest. One with neither marker is ignored.
    if (picked->GetComponent<Lobby_WorldChest>()) {
        OpenIncomeChest();
        return;
    }
    if (picked->GetComponent<Lobby_WorldObelisk>()) {
        // Before its level the glory road has nothing to show.
        if (Lobby_DataController* data = dataController_.get(); data && data->IsGloryWindowOpened()) OpenGloryWindow();
    }
}

void Lobby_UIManager::OpenTimeChestWindow() {
    if (Lobby_UIWindow* window = timeChestsWindow.get()) (void)window->Show();
    OnOpenAnyWindow.Raise();
}

void Lobby_UIManager::OpenGloryWindow() {
    if (Lobby_UIWindow* window = gloryWindow.get()) (void)window->Show();
    OnOpenAnyWindow.Raise();
}

void Lobby_UIManager::OpenBattlePassWindow() {
    if (Lobby_UIWindow* window = battlePassWidow.get()) (void)window->Show();
    OnOpenAnyWindow.Raise();
}

void Lobby_UIManager::CloseAllWindows() { HideWindows(false); }

void Lobby_UIManager::OpenShop(int placement) {
    // Stored before the tab is pressed, so that it is in place when the shop's page shows.
    // OpenShop(1) sets the placement to 1, raises OnOpenShop(1), and then switches to the shop
    // tab, which can scroll to the gems.
    ShopOpenPlacement = placement;
    OnOpenShop.Raise(placement);
    HideWindows(false);
    if (auto* screens = Template::Managers::UIManager::Instance.get()) screens->RestartOnly();
    if (auto* bar = UIBottomPanel::Instance.get()) bar->TabPressed(UIBottomPanel::SHOP_INDEX);
}

// With no closing window given, every listed window counts, so one that still reads as shown holds
// the event back.
void Lobby_UIManager::OnCloseWindow() { CloseWindow(nullptr); }

// Raises OnAllWindowsClosed only when no other listed window is shown. With two open, hiding the
// first finds the second and returns; hiding the second finds none and raises the event.
void Lobby_UIManager::CloseWindow(const Keldrath_Game::WindowAnimations* closing) {
    // A window's hide event comes while it still counts as shown: the closing one is not counted.
    for (auto& w : windows)
        if (Lobby_UIWindow* window = w.get())
            if (auto* animations = window->Window(); animations && animations != closing && animations->isShowed) return;
    OnAllWindowsClosed.Raise();
}

// Despite its name it only answers: the first yes among glory road, battle pass and chests ends
// the search. Before Init, or without a config, the answer is false.
bool Lobby_UIManager::OnChangeLobbyData() {
    Lobby_DataController* data = dataController_.get();
    if (!data || !lobbyData_) return false;
    if (data->IsCanGetGloryRoad(*lobbyData_)) return true;
    if (data->IsCanGetRewardHBattlePass(*lobbyData_)) return true;
    return data->Data().inventoryData.HasChests(false);
}

void Lobby_UIManager::SetIconOnBottomPanel() {
    // Passes the answer on either way, so the same call also clears the badge once nothing is
    // waiting.
    if (auto* bar = UIBottomPanel::Instance.get()) bar->ActiveBattleWaning(OnChangeLobbyData());
}

// Unlike the battle badge, this one is only ever switched on here; when no hero can be upgraded
// the bar is left as it is.
void Lobby_UIManager::SetMagicOnBottomPanel() {
    auto* heroes = Heroes::HeroesManager::Instance.get();
    if (heroes && heroes->IsCanUpgradeHero())
        if (auto* bar = UIBottomPanel::Instance.get()) bar->ShowMagicWarning();
}

void Lobby_UIManager::DisableUI(bool state) {
    for (auto& canvas : canvases)
        if (canvas) canvas->SetEnabled(state);
}

void Lobby_UIManager::UpdateVIPChestButton() {
    if (const auto& update = LobbyLinks::Get().updateVipChestButton) update(*this);
}

}  // namespace Lobby
