#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/flow/game_stage.h"
#include "framework/flow/init_object.h"
#include "framework/levels/levels_regions_data.h"
#include "framework/levels/levels_rewards_data.h"
#include "framework/utils/hold_predicates.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class Button;
class Camera;
class GameObject;
class RectTransform;
class Scene;
class Text;
}  // namespace platform

// The screens' authored links to the subsystems above keep their types by
// name only: the framework never reaches into them; the subsystem that owns
// each fills its part of UIManager::Links at start-up.
namespace Lobby {
struct Lobby_ChestSO;
class Lobby_DataController;
}  // namespace Lobby
namespace Arena {
class Arena_DataController;
}
namespace UI {
class GetTimeChestAnimateWindow;
class UICountersWidget;
}  // namespace UI
namespace Keldrath_Game::UI {
class UIBottomPanel;
}

namespace Template::Managers {

class GameManager;
class UIManager;

// What a won level pays, as the listeners of UIManager::OnAfterCalculations hear it.
struct LevelPayment {
    LevelsRewardsData::RewardData reward;
    // True in the boss scene, which pays from its own settings.
    bool boss = false;
};

// The boss scene's level settings, as the payment and the coin read-out need them.
struct BossLevelReward {
    int coins = 0;
    int gems = 0;
    int battlePassPoints = 0;
    float multiply = 1;
};

// What the level's screens ask of the subsystems above the framework. Each
// subsystem fills its own slots at start-up; an empty slot means that part of
// the game is not there (no lobby scene, no arena, no boss fight).
struct LevelScreenLinks {
    // The lobby scene (lobby).
    std::function<bool()> lobbyLoaded;
    std::function<platform::Camera*()> lobbyCamera;
    std::function<platform::Scene*()> lobbyScene;
    std::function<void(bool)> disableLobbyUI;
    // The lobby's start-battle event once the lobby is there, and its owner.
    std::function<platform::Event<>*(platform::Ref<platform::Component>& owner)> lobbyStartBattle;
    // The bottom tab bar (lobby).
    std::function<void(UIManager&)> hidePanelBeforeUnlock;
    std::function<void(UIManager&)> moveDownPanel;
    std::function<void(UIManager&)> moveUpPanel;
    std::function<bool()> mapOpened;
    std::function<bool()> mapField;
    // The lobby's saved data (lobby).
    std::function<void(UIManager&)> getTimeChest;
    std::function<void(UIManager&)> showTimeChest;
    std::function<void(UIManager&, int)> addBattlePass;
    std::function<void(int)> enemiesKilled;
    // The arena view (arena).
    std::function<bool()> arenaOpened;
    std::function<void(bool)> openArenaWindow;
    // The boss fight (boss).
    std::function<platform::Camera*()> bossCamera;
    std::function<std::optional<BossLevelReward>()> bossReward;
    // The fight (battle): the enemies still standing or still to come.
    std::function<int()> enemiesLeft;
    // The level interface (level interface).
    std::function<void(UIManager&, int coins, int bricks, int gems)> showCoinBurst;
    // The merge board's drop of the archer it holds (a control of the level's screens).
    std::function<void()> dropUnit;
    std::function<void(UIManager&, bool)> counterPluses;
    // The shop: a VIP subscription is active (no interstitials then).
    std::function<bool()> vipSubscribed;
};

// The level scene's screen manager: the win and lose screens, the reward
// payment when the player presses on from the win screen, the chain of
// level-end offers before the next level, restarts, and the moves between
// the lobby and the battle.
class UIManager : public InitObject {
public:
    static constexpr int OPEN_PANEL_LEVEL = 5;
    static constexpr const char* kInterstitialPlacement = "SHOW_TIME_AD";
    static constexpr int kKeysForChestRoom = 3;
    static constexpr int kTimedChestFromLevels = 6;
    static constexpr float kWinWait = 2.0f;
    static constexpr float kTimedChestWait = 2.0f;  // real seconds

    static inline platform::Ref<UIManager> Instance;
    // Filled at start-up by the subsystems above; kept for the whole run.
    static inline LevelScreenLinks Links;
    // The win screen waits while any of these holds (a super weapon's demo).
    static inline Template::HoldPredicates WinWaitHolds;
    // A level's result, before the level end is reported (the difficulty model hears it).
    static inline platform::Event<bool> OnLevelResult;
    // The payment of a won level, after the level counter moved on.
    static inline platform::Event<const LevelPayment&> OnAfterCalculations;

    // Authored.
    platform::Ref<platform::Text> levelCount;
    platform::Ref<platform::GameObject> deathUI;
    platform::Ref<platform::GameObject> winUI;
    platform::Ref<platform::GameObject> coinsAdd;
    platform::Ref<platform::GameObject> cheatButton;
    platform::Ref<platform::Button> nextBtn;
    platform::Ref<platform::RectTransform> lockerUI;
    platform::Ref<platform::GameObject> chestWindow;
    platform::Ref<Keldrath_Game::UI::UIBottomPanel> bottomPanel;
    bool instanceOnly = false;
    platform::Ref<Lobby::Lobby_DataController> lobbyDataController;
    platform::Ref<Arena::Arena_DataController> arenaDataController;
    platform::Ref<::UI::UICountersWidget> countersWidget;
    std::vector<platform::Ref<platform::GameObject>> disabledOnLobbyView;
    platform::Ref<::UI::GetTimeChestAnimateWindow> getTimingChestAnimateWindow;

    platform::Event<> OnEnd;
    platform::Event<> AfterWin;
    platform::Event<> OnWin;

    LevelsRewardsData::RewardData reward;
    // The timed chest won at this level, or null.
    std::shared_ptr<const Lobby::Lobby_ChestSO> timeChest;
    bool winStarted = false;

    // Properties.
    [[nodiscard]] Arena::Arena_DataController* ArenaDataController() const noexcept {
        return arenaDataController.get();
    }
    [[nodiscard]] const LevelsRewardsData::RewardData& CurrentLevelReward() const noexcept {
        return reward;
    }
    [[nodiscard]] static bool IsOnMap();
    [[nodiscard]] static bool IsOnMapField();
    [[nodiscard]] static bool IsArenaOpened();

    // ---- the level end ----
    void Win();
    void Loose();
    void WinWithCollectAll();
    // Pays the level and advances the progress; once per scene.
    void OnNextButtonCalculations();
    // The chain after a won level (LevelEndSteps, in order); the first step
    // that applies ends it, and without one the next level loads.
    void NextAds(platform::Button* btn);
    [[nodiscard]] static bool IsCanShowInter();
    // The interstitial step: the ad when allowed, then the next level.
    void ShowInterAndNextLevel(platform::Button* btn);
    void NextLevel();
    void BossLevelNext(platform::Button* btn);
    void Restart();
    void RestartOnly();
    void DrawCoins();
    void DrawCoins(int coins, int bricks, int gems);
    void AddCoinsByMultiply(float mult);

    // ---- lobby and battle ----
    void MoveToMainGame();
    void MoveToLobby();
    void EnableBattleUI();
    void EnableBattleUI(GameStage stage);
    void DisableBattleUI();
    void DisableLobbyUI();

    // ---- other controls ----
    void DisableLocker();
    void DropUnit();
    void HideCounterPluses(bool state);
    void OpenArenaWindow(bool state);
    void OpenOptions(platform::Button* button);
    void OpenOptionsCMP(platform::Button* button);
    void ShowCMPButton(platform::Button* button);
    void DisableLevelText() {}
    void UpdateLevelText(int lang);

    // The next level is a bonus level: the region's bonus entry of the level just completed.
    [[nodiscard]] bool IsNextLevelBonus(Keldrath_Game::Scriptable::LevelsRegionsData::BonusLevel* bonus = nullptr) const;
    // The timed-chest step; true when it applied.
    bool TryToShowChest(platform::Button* btn);
    void GetTimeChest();
    void AddBattlePass(int points);
    // The key-chest step; true when the room opened.
    bool OpenChests();

    [[nodiscard]] bool calculated() const noexcept { return calculated_; }
    [[nodiscard]] bool lossTaken() const noexcept { return looseStarted_; }

    void Awake() override;
    void Start() override;
    void StartObject() override;
    void UpdateObject() override {}
    void OnDestroy() override;

private:
    platform::Routine WinRoutine();
    platform::Routine WaitForLobby();
    platform::Routine WaitTask(platform::Button* button, bool cmp);
    platform::Routine RestartNextFrame();
    [[nodiscard]] std::string LevelSceneName() const;
    static void SetButtonInteractable(platform::Button* btn, bool state);

    bool started_ = false;
    bool calculated_ = false;
    bool looseStarted_ = false;
    bool restartStarted_ = false;
    platform::ListenerId stageListener_ = 0;
    platform::ListenerId languageListener_ = 0;
    platform::ListenerId updateListener_ = 0;
    platform::ListenerId lobbyListener_ = 0;
    // The objects subscribed to: listener ids are per event, so an id must
    // go back to the event it came from, not to a later scene's instance.
    platform::Ref<GameManager> updateSource_;
    platform::Ref<platform::Component> lobbySource_;
    platform::Event<>* lobbyEvent_ = nullptr;
};

}  // namespace Template::Managers
