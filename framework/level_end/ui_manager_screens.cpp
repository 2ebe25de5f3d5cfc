// The screen manager's set-up, the moves between the lobby and the battle and
// the small controls of the level scene.
#include <algorithm>

#include "arena/view/arena_view_manager.h"
#include "arena/view/arena_view_ui_manager.h"
#include "battle/bastion/bastion.h"
#include "boss/boss_gameplay_manager.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "framework/level_end/ui_manager.h"
#include "framework/localization/localization_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "level_ui/counters/ui_counters_widget.h"
#include "lobby/lobby_manager.h"
#include "lobby/lobby_ui_manager.h"
#include "lobby/ui/ui_bottom_panel.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/static_reset.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/text/number_format.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "services/ads/analytics_manager.h"
#include "services/consent/user_consent_manager.h"

namespace Template::Managers {

KELDRATH_STATIC_RESET(UIManager) { UIManager::Instance = nullptr; }

namespace {

Scriptable::AbstractSavesDataObject* Saves() {
    auto& data = GameManager::GameData;
    return data ? data->main.saves.get() : nullptr;
}

void SetPlayerLocker(bool value) {
    if (LevelManager* level = GameManager::CurrentLevel.get())
        if (auto* player = level->Player()) player->locker = value;
}

}  // namespace

// ---- set-up ----

void UIManager::Awake() {
    Instance = this;
    platform::Ref<UIManager> self(this);
    if (!instanceOnly) {
        if (GameManager* gm = GameManager::Instance.get()) {
            updateSource_ = gm;
            updateListener_ = gm->OnUpdate.Add([self] {
                if (self) self->UpdateObject();
            });
        }
        if (deathUI) deathUI->SetActive(false);
        if (winUI) winUI->SetActive(false);
    }
    stageListener_ = GameManager::OnChangeGameState.Add([self](GameStage stage) {
        if (self) self->EnableBattleUI(stage);
    });
}

void UIManager::OnDestroy() {
    GameManager::OnChangeGameState.Remove(stageListener_);
    if (GameManager* gm = updateSource_.get()) gm->OnUpdate.Remove(updateListener_);
    if (auto* loc = Localization::LocalizationManager::Instance.get()) loc->OnChangeLanguage.Remove(languageListener_);
    if (auto* lobby = lobbySource_.get()) lobby->OnStartBattle.Remove(lobbyListener_);
}

// The scene starter runs the start step; without one the first frame does.
void UIManager::Start() {
    if (!started_) StartObject();
}

void UIManager::StartObject() {
    if (started_) return;
    started_ = true;
    auto& data = GameManager::GameData;
    if (cheatButton) cheatButton->SetActive(data && data->devBuild);
    if (!instanceOnly) {
        if (GameManager::CurrentLevel) {
            AnalyticsManager* ads = AnalyticsManager::Instance.get();
            const bool lock = ads && ads->lockUI;
            if (lock) SetPlayerLocker(true);
            if (lockerUI) lockerUI->gameObject().SetActive(lock);
        }
        auto* saves = Saves();
        if (bottomPanel && saves && saves->GetInt(Prefs::CompletedLevels) <= OPEN_PANEL_LEVEL)
            for (platform::Canvas* c : bottomPanel->gameObject().GetComponentsInChildren<platform::Canvas>(true))
                c->SetEnabled(false);
    }
    StartCoroutine(WaitForLobby());
    platform::Ref<UIManager> self(this);
    if (auto* loc = Localization::LocalizationManager::Instance.get())
        languageListener_ = loc->OnChangeLanguage.Add([self](int lang) {
            if (self) self->UpdateLevelText(lang);
        });
    UpdateLevelText(Localization::LocalizationManager::currentLang);
}

platform::Routine UIManager::WaitForLobby() {
    co_await platform::WaitUntil([] { return Lobby::Lobby_Manager::LobbyUIManager() != nullptr; });
    platform::Ref<UIManager> self(this);
    lobbySource_ = Lobby::Lobby_Manager::LobbyUIManager();
    lobbyListener_ = lobbySource_->OnStartBattle.Add([self] {
        if (self) self->MoveToMainGame();
    });
}

void UIManager::UpdateLevelText(int /*lang*/) {
    if (!levelCount) return;
    auto* saves = Saves();
    const int level = std::max(1, saves ? saves->GetInt(Prefs::CompletedLevels) : 0);
    const std::string word = Localization::LocalizationManager::Word("level").value_or("Level");
    levelCount->SetText(platform::FormatString("{0} {1}", word, level));
}

// ---- lobby and battle ----

void UIManager::EnableBattleUI() { EnableBattleUI(GameManager::GameStage); }

void UIManager::EnableBattleUI(GameStage stage) {
    for (auto& o : disabledOnLobbyView) {
        if (!o) continue;
        if (stage == GameStage::Lobby) o->SetActive(false);
        if (stage == GameStage::StartWait) o->SetActive(true);
    }
    if (auto* lobby = Lobby::Lobby_Manager::LobbyUIManager()) lobby->DisableUI(stage == GameStage::Lobby);
}

void UIManager::DisableBattleUI() {
    for (auto& o : disabledOnLobbyView)
        if (o) o->SetActive(false);
}

void UIManager::DisableLobbyUI() {
    if (auto* lobby = Lobby::Lobby_Manager::LobbyUIManager()) lobby->DisableUI(false);
}

void UIManager::MoveToMainGame() {
    if (auto* lobbyCamera = Lobby::Lobby_Manager::LobbyCamera()) lobbyCamera->SetEnabled(false);
    platform::Camera* battle = GameManager::Camera.get();
    if (!GameManager::CurrentLevel)
        if (auto* boss = BossGameplay_Manager::Instance.get()) battle = boss->GetMainCamera();
    if (battle) battle->SetEnabled(true);
    if (platform::Scene* scene = transform().root().gameObject().scene()) world().scenes().SetActiveScene(scene);
    if (GameManager* gm = GameManager::Instance.get()) gm->GameStateChange(GameStage::StartWait);
    if (bottomPanel) bottomPanel->MoveDownPanel();
    DisableLobbyUI();
    EnableBattleUI();
}

void UIManager::MoveToLobby() {
    if (!Lobby::Lobby_Manager::IsLoaded()) return;
    if (auto* lobbyCamera = Lobby::Lobby_Manager::LobbyCamera()) lobbyCamera->SetEnabled(true);
    if (auto* battle = GameManager::Camera.get()) battle->SetEnabled(false);
    if (GameManager* gm = GameManager::Instance.get()) gm->GameStateChange(GameStage::Lobby);
    if (platform::Scene* scene = Lobby::Lobby_Manager::LobbyScene()) world().scenes().SetActiveScene(scene);
    if (bottomPanel) bottomPanel->MoveUpPanel(0);
    DisableBattleUI();
}

bool UIManager::IsOnMap() {
    auto* bar = Keldrath_Game::UI::UIBottomPanel::Instance.get();
    return bar && bar->MapIsOpened();
}

bool UIManager::IsOnMapField() { return Keldrath_Game::UI::UIBottomPanel::MapSceneIsActive; }

bool UIManager::IsArenaOpened() { return ArenaView::ArenaViewManager::IsLoaded() && ArenaView::ArenaViewManager::IsActive(); }

// ---- other controls ----

void UIManager::DisableLocker() {
    if (!GameManager::CurrentLevel) return;
    if (lockerUI) lockerUI->gameObject().SetActive(false);
    SetPlayerLocker(false);
}

// The merge board brings its own drop; until then there is nothing to drop.
void UIManager::DropUnit() {}

void UIManager::HideCounterPluses(bool state) {
    if (countersWidget) countersWidget->SetPlusButtonsStateManual(state);
}

void UIManager::OpenArenaWindow(bool state) {
    if (!ArenaView::ArenaViewManager::IsLoaded()) return;
    if (auto* ui = ArenaView::ArenaViewManager::UIManager()) ui->OpenArenaWindow(state);
}

void UIManager::OpenOptions(platform::Button* button) { StartCoroutine(WaitTask(button, false)); }

void UIManager::OpenOptionsCMP(platform::Button* button) { StartCoroutine(WaitTask(button, true)); }

platform::Routine UIManager::WaitTask(platform::Button* button, bool cmp) {
    platform::Ref<platform::Button> ref(button);
    if (ref) ref->SetInteractable(false);
    auto& consent = UCM::UserConsentManager::Instance();
    std::shared_ptr<UCM::ConsentTask> task = cmp ? consent.ShowCmpFromSettings() : consent.ShowGdprGameUI(true);
    // The task lives in this frame; the condition only looks at it. (A
    // shared_ptr captured in the awaited temporary is released twice by the
    // compiler's coroutine lowering.)
    const UCM::ConsentTask* pending = task.get();
    co_await platform::WaitUntil([pending] { return !pending || pending->done; });
    // A failed task leaves the button as it is.
    if (!task || task->failed) co_return;
    if (ref) ref->SetInteractable(true);
}

void UIManager::ShowCMPButton(platform::Button* button) {
    if (!button) return;
    button->gameObject().SetActive(UCM::UserConsentManager::Instance().NeedShowCmpButton());
    button->SetInteractable(true);
}

}  // namespace Template::Managers
