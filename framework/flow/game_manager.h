#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/config/game_data_object.h"
#include "framework/flow/game_stage.h"
#include "framework/flow/init_object.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace platform {
class AsyncOperation;
class Camera;
class Canvas;
class GameObject;
class Light;
}  // namespace platform

namespace UI {
class CrossSceneFader;
}

namespace Template::Managers {

class LevelManager;

// The one level driver of a level scene: publishes the scene's level objects
// through statics, fans the per-frame and physics-step callbacks out to the
// components that subscribe, keeps the global stage and marks the start and
// the end of a level. Also holds the level loading.
class GameManager : public platform::Component {
public:
    // The level components use Instance and the static events in their own
    // creation steps, so the driver wakes first (right after the log gate).
    static constexpr int kExecutionOrder = -900;
    // Loaded when the saved level has no scene and neither has its region's first.
    static constexpr const char* kFirstLevelScene = "Level 1";

    // The record of the last level end, sent with the level result.
    class LastAnalData {
    public:
        LastAnalData() = default;
        LastAnalData(int levelNumber, std::string levelName, int levelCount, bool levelRandom, bool result, int time,
                     std::string levelType, int coinsCount)
            : levelNumber_(levelNumber),
              levelName_(std::move(levelName)),
              levelCount_(levelCount),
              levelRandom_(levelRandom),
              result_(result),
              time_(time),
              levelType_(std::move(levelType)),
              coinsCount_(coinsCount) {}

        [[nodiscard]] int LevelNumber() const noexcept { return levelNumber_; }
        [[nodiscard]] const std::string& LevelName() const noexcept { return levelName_; }
        [[nodiscard]] int LevelCount() const noexcept { return levelCount_; }
        [[nodiscard]] bool LevelRandom() const noexcept { return levelRandom_; }
        [[nodiscard]] bool Result() const noexcept { return result_; }
        [[nodiscard]] int Time() const noexcept { return time_; }
        [[nodiscard]] const std::string& LevelType() const noexcept { return levelType_; }
        [[nodiscard]] int CoinsCount() const noexcept { return coinsCount_; }

    private:
        int levelNumber_ = 0;
        std::string levelName_;
        int levelCount_ = 0;
        bool levelRandom_ = false;
        bool result_ = false;
        int time_ = 0;
        std::string levelType_ = "normal";
        int coinsCount_ = 0;
    };

    // What the level start and finish reports carry besides the record.
    struct LevelStartReport {
        int levelNumber = 0;
        std::string levelName;
        int levelCount = 0;
        bool levelRandom = false;
        int coinsCount = 0;
        std::string levelPattern;
    };
    struct LevelFinishReport {
        LastAnalData record;
        float difficultValue = 1;
        float dynamicDifficultFine = 0;
        bool bonusLevelShow = false;
        int magicUseCount = 0;
        int shotsCount = 0;
        std::string levelPattern;
    };

    using GameDataObject = Template::Scriptable::GameDataObject;

    // Authored.
    std::shared_ptr<GameDataObject> GameDataAsset;
    platform::Ref<platform::GameObject> canvasOnScene;
    platform::Ref<UI::CrossSceneFader> fader;
    platform::Ref<platform::Light> directionalLight;
    // Optional; chooses the level's environment when the level spawns.
    platform::Ref<InitObject> enviroment;
    bool instanceOnly = false;
    float startShadows = 40;

    // The asset's main section, taken at creation.
    GameDataObject::GDOMain* data = nullptr;
    float playedTime = 0;
    platform::Event<> OnUpdate;
    platform::Event<> OnFixedUpdate;
    LastAnalData lastSendedData;

    static inline platform::Ref<GameManager> Instance;
    static inline platform::Ref<LevelManager> CurrentLevel;
    static inline platform::Ref<platform::Canvas> Canvas;
    static inline platform::Ref<platform::Camera> Camera;
    static inline Managers::GameStage GameStage = Managers::GameStage::Lobby;
    static inline std::shared_ptr<GameDataObject> GameData;
    static inline int currentLevelNumber = 0;
    static inline float adTime = 0;

    // The last level finish report of the running game.
    static inline std::optional<LevelFinishReport> lastFinishReport;

    static inline platform::Event<> StartGame;
    static inline platform::Event<> EndGame;
    static inline platform::Event<> TapToPlayUI;
    static inline platform::Event<Managers::GameStage> OnChangeGameState;
    // The level driver of a level scene has started (the ability charge of
    // its object starts with it). Kept for the whole run, unlike the events above.
    static inline platform::Event<GameManager&> OnLevelDriverStarted;

    [[nodiscard]] UI::CrossSceneFader* Fader() const noexcept;

    // Changes the global stage; the same stage again fires nothing.
    void GameStateChange(Managers::GameStage stage);

    static void OnLevelStarted(GameDataObject::GDOMain& main);
    // The level ended with a win or a loss. The first result of a scene is
    // the one reported; later calls in the same scene are ignored.
    static void OnLevelEnd(bool win);

    // Report, one second later, the battle, lobby and merge-phase starts.
    void ThrowLevelStart();
    void LobbyStart();
    void MergeStart();
    void SendBonusLevelDataWindow(bool skipped);
    static void ResetAdTime() noexcept { adTime = 0; }
    void MapRandomLevelResetCurrent();

    // Level loading. The async form returns the held background load;
    // the others load at once (behind the fader when there is one).
    static std::shared_ptr<platform::AsyncOperation> LoadLevel(const std::shared_ptr<GameDataObject>& gameData,
                                                               bool async);
    static std::shared_ptr<platform::AsyncOperation> LoadLevel(const std::shared_ptr<GameDataObject>& gameData,
                                                               bool async, UI::CrossSceneFader* fader);
    static void NextLevel();
    static void Restart();
    void NextGoBackToGame();

    [[nodiscard]] bool levelEnded() const noexcept { return levelEnded_; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

  private:
    platform::Routine ReportStart(int kind);
    void LevelStartBookkeeping();
    void TapCheck();
    void SaveStore();
    [[nodiscard]] platform::Camera* FindMainCamera() const;
    static void ReturnSharedParticles();
    static void ResetAdExtras();

    platform::ListenerId bookkeepingListener_ = 0;
    bool levelEnded_ = false;
};

}  // namespace Template::Managers
