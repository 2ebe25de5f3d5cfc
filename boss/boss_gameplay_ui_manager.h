#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/tween/tween_handle.h"

namespace platform {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace platform

class BossGameplay_Manager;

// The boss fight's own controls and end screens: after the lobby's start (or
// the level's own, without a lobby) the opening show and, 2.8 s later, the
// fight's start button; the aim controls whenever the main figure is ready;
// the tower counter; the win and lose screens 1.5 s after the end.
class BossGameplay_UIManager : public platform::Component {
public:
    static constexpr float kAfterWinDelay = 1.5f;
    static constexpr float kStartButtonDelay = 2.8f;

    static inline platform::Ref<BossGameplay_UIManager> Instance;

    // ---- authored ----
    platform::Ref<BossGameplay_Manager> _bossGameplayManager;
    platform::Ref<platform::GameObject> buttons;
    platform::Event<> OnDemoEnd;
    platform::Ref<platform::GameObject> _tutorial, _aimButton, _crosshair, _counter;
    platform::Ref<platform::RectTransform> _skullRectTransform, _helmRectTransform;
    platform::Ref<platform::Image> _fillImage;
    platform::Ref<platform::Text> _archersCountText;
    platform::Ref<platform::GameObject> _winObject, _loseObject;
    platform::Ref<platform::Text> coinsText;
    platform::Ref<platform::GameObject> coinsShow;
    platform::Event<> AfterWin;
    platform::Event<> OnWin;

    // ---- run-time ----
    float _skullStartX = 0;
    // The intro has ended: what waits for it starts at once.
    bool demoEnded = false;
    bool sceneShowed = false;
    // The coins the last loss paid, as the lose screen shows them.
    int paidOnLoss = 0;

    void Initialize();
    void UpdateCounter();
    void AimReadyEvent();
    void ShowWinScreen();
    void ShowFailScreen();
    void StartBattleButtonPressed();
    void StartAimButtonPointerDown();
    void StartAimButtonPointerUp();
    void OpenStorage(bool state);
    void OnBossSceneShowed();
    void DisableGameplayUI();
    // The counter's text: standing towers over all towers.
    [[nodiscard]] static std::string CounterText(int alive, int total);
    // How far the counter bar is filled: the share of towers down (0 without towers).
    [[nodiscard]] static float CounterFill(int alive, int total);
    // Half the coin reward, whole coins toward zero: what a loss pays and shows.
    [[nodiscard]] static int LossCoins(int coinReward) { return static_cast<int>(static_cast<float>(coinReward) * 0.5f); }

    void Awake() override;
    void OnDestroy() override;

private:
    platform::Routine WaitForLobby();
    platform::Routine WinRoutine();
    platform::Routine FailRoutine(int coins);
    platform::TweenHandle _skullMoveTween, _fillImageTween;
    platform::ListenerId lobbyListener_ = 0;
    platform::Event<>* lobbyEvent_ = nullptr;
    platform::Ref<platform::Component> lobbySource_;
    platform::ListenerId stageListener_ = 0;
};
