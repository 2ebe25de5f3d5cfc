#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/flow/game_stage.h"
#include "framework/flow/init_object.h"
#include "framework/levels/levels_regions_data.h"
#include "framework/levels/levels_rewards_data.h"
#include "lobby/config/lobby_chest_so.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace platform

namespace Lobby {
class Lobby_DataController;
class Lobby_LobbyDataSO;
class Lobby_UIManager;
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
    platform::Event<> OnAfterCalculations;

    LevelsRewardsData::RewardData reward;
    std::optional<Lobby::Lobby_ChestSO> timeChest;
    bool winStarted = false;

    // Properties.
    [[nodiscard]] Lobby::Lobby_DataController* GetLobbyDataController();
    [[nodiscard]] Arena::Arena_DataController* ArenaDataController() const noexcept { return arenaDataController.get(); }
    [[nodiscard]] const LevelsRewardsData::RewardData& CurrentLevelReward() const noexcept { return reward; }
    [[nodiscard]] static bool IsOnMap();
    [[nodiscard]] static bool IsOnMapField();
    [[nodiscard]] static bool IsArenaOpened();

    // ---- the level end ----
    void Win();
    void Loose();
    void WinWithCollectAll();
    // Pays the level and advances the progress; once per scene.
    void OnNextButtonCalculations();
    // The chain after a won level; the first offer that applies ends it.
    void NextAds(platform::Button* btn);
    [[nodiscard]] bool IsCanShowInter() const;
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
    void ShowInterAndNextLevel(platform::Button* btn);
    [[nodiscard]] std::string LevelSceneName() const;
    [[nodiscard]] const Lobby::Lobby_LobbyDataSO* LobbyData() const;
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
    platform::Ref<Lobby::Lobby_UIManager> lobbySource_;
};

}  // namespace Template::Managers
