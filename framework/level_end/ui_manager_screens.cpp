// The screen manager's set-up, the moves between the lobby and the battle and
// the small controls of the level scene.
#include <algorithm>

#include "framework/config/game_data_object.h"
#include "framework/flow/battle_input_hold.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "framework/level_end/ui_manager.h"
#include "framework/localization/localization_manager.h"
#include "framework/popups/ad_calls.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/static_reset.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/text/number_format.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace Template::Managers {

// These statics outlive a world, so old listeners would otherwise be called in the next one. Links
// stays, because it is filled at start-up for the whole run.
KELDRATH_STATIC_RESET(UIManager) {
    UIManager::Instance = nullptr;
    // The subsystems' installers listen again in every new world.
    UIManager::OnAfterCalculations.Clear();
    UIManager::OnLevelResult.Clear();
}

namespace {

Scriptable::AbstractSavesDataObject* Saves() {
    auto& data = GameManager::GameData;
    return data ? data->main.saves.get() : nullptr;
}

// Null when the slot is empty or the link has no camera to give; both movers test for it.
platform::Camera* LobbyCamera() {
    return UIManager::Links.lobbyCamera ? UIManager::Links.lobbyCamera() : nullptr;
}
bool LobbyLoaded() {
    return UIManager::Links.lobbyLoaded && UIManager::Links.lobbyLoaded();
}
// Callers pass true when the stage is Lobby and false when the battle takes over, so do not read
// the flag as a plain "disable".
void DisableLobby(bool state) {
    if (UIManager::Links.disableLobbyUI) UIManager::Links.disableLobbyUI(state);
}

}  // namespace

// ---- set-up ----

void UIManager::Awake() {
    Instance = this;
    platform::Ref<UIManager> self(this);
    // An instance-only manager still registers itself and follows the stage, but takes no frame
    // updates and leaves the result screens as authored.
    if (!instanceOnly) {
        if (GameManager* gm = GameManager::Instance.get()) {
            // Remembered so that OnDestroy removes the listener from this same GameManager, even
            // if Instance has changed.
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
    if (auto* loc = Localization::LocalizationManager::Instance.get())
        loc->OnChangeLanguage.Remove(languageListener_);
    // The event is a raw pointer that is used only while its owner lives, so the owner is tested
    // first.
    if (lobbySource_ && lobbyEvent_) lobbyEvent_->Remove(lobbyListener_);
    // Gives back a hold taken in Win or StartObject, which would otherwise outlast the scene.
    BattleInputHold::Release(*this);
}

// The scene starter runs the start step; without one the first frame does.
void UIManager::Start() {
    if (!started_) StartObject();
}

void UIManager::StartObject() {
    // The scene starter and Start can both lead here. A second run would add another language
    // listener and another wait for the lobby.
    if (started_) return;
    started_ = true;
    auto& data = GameManager::GameData;
    // Without game data the cheat button is hidden, as in a build that is not a dev build.
    if (cheatButton) cheatButton->SetActive(data && data->devBuild);
    if (!instanceOnly) {
        if (GameManager::CurrentLevel) {
            Template::AdCalls* ads = Template::AdCalls::Installed();
            // False without an ad service, which also switches the authored locker off below.
            // DisableLocker later undoes both the locker and the hold.
            const bool lock = ads && ads->IsUILocked();
            if (lock) BattleInputHold::Lock(*this);
            if (lockerUI) lockerUI->gameObject().SetActive(lock);
        }
        auto* saves = Saves();
        // The panel stays hidden up to and including 5 completed levels. Without saves it is left
        // as it is.
        if (Links.hidePanelBeforeUnlock && saves &&
            saves->GetInt(Prefs::CompletedLevels) <= OPEN_PANEL_LEVEL)
            Links.hidePanelBeforeUnlock(*this);
    }
    StartCoroutine(WaitForLobby());
    platform::Ref<UIManager> self(this);
    if (auto* loc = Localization::LocalizationManager::Instance.get())
        languageListener_ = loc->OnChangeLanguage.Add([self](int lang) {
            if (self) self->UpdateLevelText(lang);
        });
    // The listener only hears later changes, so the first text is set here.
    UpdateLevelText(Localization::LocalizationManager::currentLang);
}

platform::Routine UIManager::WaitForLobby() {
    platform::Ref<platform::Component> owner;
    platform::Event<>* startBattle = nullptr;
    // Asked again until the lobby offers its event; an empty link counts as not yet. Capturing by
    // reference works because the locals live in the coroutine's frame across the wait.
    co_await platform::WaitUntil([&] {
        startBattle = Links.lobbyStartBattle ? Links.lobbyStartBattle(owner) : nullptr;
        return startBattle != nullptr;
    });
    platform::Ref<UIManager> self(this);
    // Owner and event are kept together, since OnDestroy needs both to unsubscribe.
    lobbySource_ = owner;
    lobbyEvent_ = startBattle;
    lobbyListener_ = startBattle->Add([self] {
        if (self) self->MoveToMainGame();
    });
}

void UIManager::UpdateLevelText(int /*lang*/) {
    if (!levelCount) return;
    auto* saves = Saves();
    // The label never shows less than 1: missing saves or 0 completed levels give 1, while 7 gives
    // 7.
    const int level = std::max(1, saves ? saves->GetInt(Prefs::CompletedLevels) : 0);
    const std::string word = Localization::LocalizationManager::Word("level").value_or("Level");
    levelCount->SetText(platform::FormatString("{0} {1}", word, level));
}

// ---- lobby and battle ----

void UIManager::EnableBattleUI() { EnableBattleUI(GameManager::GameStage); }

void UIManager::EnableBattleUI(GameStage stage) {
    for (auto& o : disabledOnLobbyView) {
        if (!o) continue;
        // Only Lobby and StartWait switch these objects; another stage, such as Game, leaves them
        // as they were. The lobby call after the loop is made for every stage.
        if (stage == GameStage::Lobby) o->SetActive(false);
        if (stage == GameStage::StartWait) o->SetActive(true);
    }
    DisableLobby(stage == GameStage::Lobby);
}

// Hides the battle objects whatever the stage is, where EnableBattleUI goes by it.
void UIManager::DisableBattleUI() {
    for (auto& o : disabledOnLobbyView)
        if (o) o->SetActive(false);
}

void UIManager::DisableLobbyUI() {
    DisableLobby(false);
}

void UIManager::MoveToMainGame() {
    if (auto* lobbyCamera = LobbyCamera()) lobbyCamera->SetEnabled(false);
    platform::Camera* battle = GameManager::Camera.get();
    // Without a current level the boss camera is preferred, and GameManager's camera stays the
    // fallback when the link gives none.
    if (!GameManager::CurrentLevel && Links.bossCamera)
        if (platform::Camera* boss = Links.bossCamera()) battle = boss;
    if (battle) battle->SetEnabled(true);
    if (platform::Scene* scene = transform().root().gameObject().scene()) world().scenes().SetActiveScene(scene);
    // Has to come before EnableBattleUI below, which reads the stage from GameManager and would
    // otherwise act on the old one.
    if (GameManager* gm = GameManager::Instance.get()) gm->GameStateChange(GameStage::StartWait);
    if (Links.moveDownPanel) Links.moveDownPanel(*this);
    DisableLobbyUI();
    EnableBattleUI();
}

void UIManager::MoveToLobby() {
    // Without a loaded lobby the battle camera would go off with nothing to take its place, so
    // nothing changes at all.
    if (!LobbyLoaded()) return;
    if (auto* lobbyCamera = LobbyCamera()) lobbyCamera->SetEnabled(true);
    if (auto* battle = GameManager::Camera.get()) battle->SetEnabled(false);
    if (GameManager* gm = GameManager::Instance.get()) gm->GameStateChange(GameStage::Lobby);
    if (platform::Scene* scene = Links.lobbyScene ? Links.lobbyScene() : nullptr)
        world().scenes().SetActiveScene(scene);
    if (Links.moveUpPanel) Links.moveUpPanel(*this);
    // Called directly, so the battle objects are hidden even when there is no GameManager to
    // change the stage.
    DisableBattleUI();
}

bool UIManager::IsOnMap() {
    // An empty slot answers false, as do the two queries below.
    return Links.mapOpened && Links.mapOpened();
}

bool UIManager::IsOnMapField() {
    return Links.mapField && Links.mapField();
}

bool UIManager::IsArenaOpened() {
    return Links.arenaOpened && Links.arenaOpened();
}

// ---- other controls ----

void UIManager::DisableLocker() {
    // StartObject takes the ad lock only with a current level, so only then is it given back here.
    if (!GameManager::CurrentLevel) return;
    if (lockerUI) lockerUI->gameObject().SetActive(false);
    BattleInputHold::Release(*this);
}

// The merge board's drop, through its link.
void UIManager::DropUnit() {
    if (Links.dropUnit) Links.dropUnit();
}

void UIManager::HideCounterPluses(bool state) {
    if (Links.counterPluses) Links.counterPluses(*this, state);
}

void UIManager::OpenArenaWindow(bool state) {
    if (Links.openArenaWindow) Links.openArenaWindow(state);
}

void UIManager::OpenOptions(platform::Button* button) { StartCoroutine(WaitTask(button, false)); }

void UIManager::OpenOptionsCMP(platform::Button* button) { StartCoroutine(WaitTask(button, true)); }

platform::Routine UIManager::WaitTask(platform::Button* button, bool cmp) {
    // The button may be destroyed while the options are open, so it is held by reference and
    // tested again after the wait.
    platform::Ref<platform::Button> ref(button);
    if (ref) ref->SetInteractable(false);
    Template::ConsentCalls* consent = Template::ConsentCalls::Installed();
    // Empty when no consent service is installed or it has nothing to show; the wait is then
    // skipped and the button comes back at once.
    const Template::ConsentCalls::Answer answer = consent ? consent->ShowOptions(cmp) : nullptr;
    // Given back whether the task worked, failed or showed nothing: a failed
    // layer must not leave the options screen without its button.
    if (answer) co_await platform::WaitUntil([&answer] { return answer().has_value(); });
    if (ref) ref->SetInteractable(true);
}

void UIManager::ShowCMPButton(platform::Button* button) {
    if (!button) return;
    Template::ConsentCalls* consent = Template::ConsentCalls::Installed();
    // Hidden without a consent service. The button is made pressable in either case, so it is
    // ready whenever it is shown.
    button->gameObject().SetActive(consent && consent->NeedShowCmpButton());
    button->SetInteractable(true);
}

}  // namespace Template::Managers
