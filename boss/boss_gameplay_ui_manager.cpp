/*
 * Runs the boss fight's screens by switching objects on and off and raising events. Set-up listens
 * both for a lobby's start event and for the level flow's game stage; whichever comes first plays
 * the intro, and a delayed call then shows the start button. Button handlers pass the input on to
 * the fight's manager and switch the controls that go with it. At the end the controls are cleared
 * first, and a coroutine brings up the win or lose object after a pause.
 */
#include "boss/boss_gameplay_ui_manager.h"

#include <algorithm>

#include "boss/boss_gameplay_level_settings.h"
#include "boss/boss_gameplay_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/flow/game_manager.h"
#include "framework/level_end/ui_manager.h"
#include "framework/log/print.h"
#include "framework/save/abstract_saves_data_object.h"
#include "level_ui/counters/ui_money_display.h"
#include "platform/core/game_object.h"
#include "platform/core/static_reset.h"
#include "platform/core/world.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

KELDRATH_STATIC_RESET(BossGameplay_UIManager) { BossGameplay_UIManager::Instance = nullptr; }

namespace {

using Template::Managers::GameManager;
using Template::Managers::UIManager;

// Null without game data or without saves in it, so callers have to test the result.
Template::Scriptable::AbstractSavesDataObject* Saves() {
    auto& data = GameManager::GameData;
    return data ? data->main.saves.get() : nullptr;
}

// An unassigned object is skipped, so a scene may leave out any of these controls.
void SetShown(platform::Ref<platform::GameObject>& object, bool shown) {
    if (auto* o = object.get()) o->SetActive(shown);
}

}  // namespace

void BossGameplay_UIManager::Awake() { Instance = this; }

void BossGameplay_UIManager::OnDestroy() {
    // The event is a raw pointer into the lobby's component and can't tell whether it still
    // exists, so the reference to that component is tested first.
    if (lobbySource_ && lobbyEvent_) lobbyEvent_->Remove(lobbyListener_);
    GameManager::OnChangeGameState.Remove(stageListener_);
}

void BossGameplay_UIManager::Initialize() {
    // Taken before the first counter update, which measures the skull's path from this position.
    if (auto* skull = _skullRectTransform.get()) _skullStartX = skull->anchoredPosition().x;
    UpdateCounter();
    SetShown(buttons, false);
    StartCoroutine(WaitForLobby());
    // Without a lobby the level's own start leads into the boss scene.
    platform::Ref<BossGameplay_UIManager> self(this);
    stageListener_ = GameManager::OnChangeGameState.Add([self](Template::Managers::GameStage stage) {
        if (!self || stage != Template::Managers::GameStage::Game) return;
        const auto& loaded = UIManager::Links.lobbyLoaded;
        // With a lobby loaded, its own start event opens the scene, and the stage change is
        // ignored.
        if (loaded && loaded()) return;
        BossGameplay_Manager* manager = self->_bossGameplayManager.get();
        if (manager && manager->_gameplayStarted) return;
        self->OnBossSceneShowed();
    });
}

platform::Routine BossGameplay_UIManager::WaitForLobby() {
    platform::Ref<platform::Component> owner;
    platform::Event<>* startBattle = nullptr;
    // The lobby may appear later than this object, so the lookup is repeated until it yields an
    // event; without a lobby the coroutine just goes on waiting.
    co_await platform::WaitUntil([&] {
        startBattle = UIManager::Links.lobbyStartBattle ? UIManager::Links.lobbyStartBattle(owner) : nullptr;
        return startBattle != nullptr;
    });
    platform::Ref<BossGameplay_UIManager> self(this);
    // Kept together with the event, so that OnDestroy can see whether the event's owner is still
    // there.
    lobbySource_ = owner;
    lobbyEvent_ = startBattle;
    lobbyListener_ = startBattle->Add([self] {
        if (self) self->OnBossSceneShowed();
    });
}

void BossGameplay_UIManager::OnBossSceneShowed() {
    // Once: the lobby's start and the level's own may both lead here.
    if (sceneShowed) return;
    sceneShowed = true;
    Print::Log("OnBossSceneShowed");
    platform::DelayOptions options;
    options.realTime = true;
    options.fixedStep = true;
    options.link = &gameObject();
    platform::Ref<BossGameplay_UIManager> self(this);
    world().Delay(kStartButtonDelay, [self] {
        if (!self) return;
        SetShown(self->buttons, true);
        // Set before the event is raised, so a listener that reads the flag already finds it true,
        // and one that arrives later can see that it has missed the event.
        self->demoEnded = true;
        self->OnDemoEnd.Raise();
    }, options);
    (void)audioManager::PlayFxAudioStatic(audioManager::FxType::mapWinAttackBoss);
    if (auto* manager = _bossGameplayManager.get()) manager->PlayBossStartAnimations();
    // The intro runs once, so the listener has done its work. Clearing the pointer afterwards
    // keeps OnDestroy from removing it a second time.
    if (lobbySource_ && lobbyEvent_) lobbyEvent_->Remove(lobbyListener_);
    lobbyEvent_ = nullptr;
}

void BossGameplay_UIManager::StartBattleButtonPressed() {
    BossGameplay_Manager* manager = _bossGameplayManager.get();
    // A press once the fight is under way does nothing, so the level start isn't announced again.
    if (!manager || manager->_gameplayStarted) return;
    manager->StartBattleButtonPressed();
    SetShown(_counter, true);
    SetShown(buttons, false);
    if (GameManager* gm = GameManager::Instance.get()) gm->ThrowLevelStart();
}

void BossGameplay_UIManager::AimReadyEvent() {
    BossGameplay_Manager* manager = _bossGameplayManager.get();
    // A figure that becomes ready after the end must not bring back the controls that
    // DisableGameplayUI has hidden.
    if (manager && manager->_levelIsFinished) return;
    SetShown(_tutorial, true);
    SetShown(_aimButton, true);
    SetShown(_crosshair, true);
}

void BossGameplay_UIManager::StartAimButtonPointerDown() {
    if (auto* manager = _bossGameplayManager.get()) manager->StartAimButtonPointerDown();
    SetShown(_tutorial, false);
}

void BossGameplay_UIManager::StartAimButtonPointerUp() {
    BossGameplay_Manager* manager = _bossGameplayManager.get();
    // A release that shot nothing (no press came before it) keeps the controls up.
    if (!manager || !manager->_aimPressed) return;
    manager->StartAimButtonPointerUp();
    // Both stay hidden until the next AimReadyEvent.
    SetShown(_crosshair, false);
    SetShown(_aimButton, false);
}

void BossGameplay_UIManager::OpenStorage(bool state) {
    if (auto* manager = _bossGameplayManager.get()) manager->ChangeCameraToCollectionView(state);
}

std::string BossGameplay_UIManager::CounterText(int alive, int total) {
    return std::to_string(alive) + "/" + std::to_string(total);
}

float BossGameplay_UIManager::CounterFill(int alive, int total) {
    // Guards the division. Otherwise, with three of four towers standing, the result is 1 - 0.75 =
    // 0.25.
    if (total <= 0) return 0;
    return 1 - static_cast<float>(alive) / static_cast<float>(total);
}

// Writes the text at once, but moves the skull and the fill over one second. Without a manager it
// shows 0/0 and an empty bar.
void BossGameplay_UIManager::UpdateCounter() {
    BossGameplay_Manager* manager = _bossGameplayManager.get();
    const int alive = manager ? manager->GetAliveTowersCount() : 0;
    const int total = manager ? manager->StartTowersCount : 0;
    if (auto* text = _archersCountText.get()) text->SetText(CounterText(alive, total));
    const float f = CounterFill(alive, total);
    // The running tween is stopped first, or two would write the same position. The new one starts
    // from wherever the skull is now, so quick updates don't make it jump.
    _skullMoveTween.Kill();
    if (platform::RectTransform* skull = _skullRectTransform.get()) {
        const float helm = _helmRectTransform ? _helmRectTransform->anchoredPosition().x : _skullStartX;
        // With the start at 0, the helm at 200 and one of four towers left, the share is 0.75 and
        // the skull heads for 150. The clamp keeps it on that path even if the counts give a share
        // outside 0 to 1. Without a helm both ends coincide and the target is the start.
        const float to = _skullStartX + std::clamp(f, 0.0f, 1.0f) * (helm - _skullStartX);
        platform::Ref<platform::RectTransform> ref(skull);
        _skullMoveTween = platform::Tween::To([ref] { return ref ? ref->anchoredPosition().x : 0.0f; },
                                              [ref](float x) {
                                                  if (ref) ref->SetAnchoredPosition({x, ref->anchoredPosition().y});
                                              },
                                              to, 1.0f)
                              .SetEase(platform::Ease::InOutQuad)
                              .SetLink(skull->gameObject());
    }
    _fillImageTween.Kill();
    if (platform::Image* fill = _fillImage.get()) {
        platform::Ref<platform::Image> ref(fill);
        _fillImageTween = platform::Tween::To([ref] { return ref ? ref->fillAmount() : 0.0f; },
                                              [ref](float v) {
                                                  if (ref) ref->SetFillAmount(v);
                                              },
                                              f, 1.0f)
                              .SetEase(platform::Ease::InOutQuad)
                              .SetLink(fill->gameObject());
    }
}

void BossGameplay_UIManager::DisableGameplayUI() {
    SetShown(_tutorial, false);
    SetShown(_aimButton, false);
    SetShown(_crosshair, false);
    SetShown(_counter, false);
}

void BossGameplay_UIManager::ShowWinScreen() {
    DisableGameplayUI();
    StartCoroutine(WinRoutine());
}

platform::Routine BossGameplay_UIManager::WinRoutine() {
    // Listeners hear of the win before the pause; AfterWin follows only when the win object is up.
    // If that object is absent, the saved progress and the victory sound are skipped as well.
    OnWin.Raise();
    co_await platform::WaitSeconds(kAfterWinDelay);
    platform::GameObject* win = _winObject.get();
    if (!win) co_return;
    win->SetActive(true);
    AfterWin.Raise();
    auto* saves = Saves();
    if (!GameManager::GameData || !saves) co_return;
    (void)saves->SetPref(Prefs::LastGameLevelName, PrefValue(0));
    (void)saves->AddToPref(Prefs::CompletedLevels, PrefValue(1));
    (void)audioManager::PlayFxAudioStatic(audioManager::FxType::victory);
}

void BossGameplay_UIManager::ShowFailScreen() {
    DisableGameplayUI();
    BossGameplay_Manager* manager = _bossGameplayManager.get();
    BossGameplay_LevelSettings* settings = manager ? manager->LevelSettings() : nullptr;
    // Without level settings the reward is 0 and the lose screen still comes up.
    const int reward = settings ? settings->cachedReward.coinsCount : 0;
    // The balance takes whole coins; the screen shows what was added.
    paidOnLoss = LossCoins(reward);
    // Paid before the pause, so the coins don't depend on the lose screen being reached. A reward
    // of 25 pays 12, and the same number goes to the screen.
    if (auto* saves = Saves()) (void)saves->AddToPref(Prefs::Points, PrefValue(paidOnLoss));
    StartCoroutine(FailRoutine(paidOnLoss));
}

platform::Routine BossGameplay_UIManager::FailRoutine(int coins) {
    co_await platform::WaitSeconds(kAfterWinDelay);
    platform::GameObject* lose = _loseObject.get();
    if (!lose) co_return;
    lose->SetActive(true);
    platform::Text* text = coinsText.get();
    if (!text) co_return;
    text->SetText(std::to_string(coins));
    // The money display is refreshed before the coins object appears; without a display that
    // object stays as it was.
    if (auto* counter = ::UI::UIMoneyDisplay::Instance.get()) counter->UpdateText();
    else co_return;
    SetShown(coinsShow, true);
}
