/*
 * Drives a level scene from wake to result: Awake publishes the shared statics and resets the
 * per-scene events, Start arranges the start bookkeeping, Update watches for the opening tap and
 * OnLevelEnd builds the record of the result. The stage, the events and the game data are static
 * and outlast one driver, while the played time and the ended mark belong to the instance. Figures
 * for the reports are read from the saves and handed on through the LevelReports events. A driver
 * marked instanceOnly publishes itself and its data, but leaves events, stage and physics step
 * alone.
 */
#include "framework/flow/game_manager.h"

#include <algorithm>
#include <cmath>

#include "framework/audio/audio_manager.h"
#include "framework/flow/cross_scene_fader.h"
#include "framework/flow/level_manager.h"
#include "framework/flow/level_reports.h"
#include "framework/levels/levels_regions_data.h"
#include "framework/log/print.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/core/static_reset.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"

namespace Template::Managers {

// Brings the statics back to their initial values. OnLevelDriverStarted is emptied here and not in
// Awake, so its listeners stay from one level scene to the next.
KELDRATH_STATIC_RESET(GameManager) {
    GameManager::Instance = nullptr;
    GameManager::CurrentLevel = nullptr;
    GameManager::Canvas = nullptr;
    GameManager::Camera = nullptr;
    GameManager::GameStage = GameStage::Lobby;
    GameManager::GameData = nullptr;
    GameManager::currentLevelNumber = 0;
    GameManager::adTime = 0;
    GameManager::lastFinishReport.reset();
    GameManager::StartGame.Reset();
    GameManager::EndGame.Reset();
    GameManager::TapToPlayUI.Reset();
    GameManager::OnChangeGameState.Reset();
    GameManager::OnLevelDriverStarted.Clear();
}

namespace {

using Template::Scriptable::AbstractSavesDataObject;

// Null when there is no game data or it has no saves; callers then skip the write or report zeros.
AbstractSavesDataObject* Saves() {
    auto& data = GameManager::GameData;
    return data ? data->main.saves.get() : nullptr;
}

std::string CurrentLevelName() {
    auto& data = GameManager::GameData;
    if (!data || !data->main.levelsData) return {};
    return data->main.levelsData->GetCurrentLevel();
}

}  // namespace

// ---- creation, frame, physics step ----

UI::CrossSceneFader* GameManager::Fader() const noexcept { return fader.get(); }

// Needs game data, either authored or from GetData, since it is dereferenced unchecked. Instance
// is set first because OnLevelStarted below reaches this driver through it.
void GameManager::Awake() {
    Instance = this;
    if (!GameDataAsset) GameDataAsset = GameDataObject::GetData();
    GameData = GameDataAsset;
    data = &GameData->main;

    MapRandomLevelResetCurrent();
    if (instanceOnly) return;

    // The static events still hold listeners of the previous scene, so they are reset before
    // OnLevelStarted can raise any of them. Listeners for this scene must be added after this
    // point.
    StartGame.Reset();
    EndGame.Reset();
    TapToPlayUI.Reset();
    OnChangeGameState.Reset();

    platform::Time& time = world().time();
    // Picks the highest quality level: 6 levels give index 5, and a count of 0 gives 0 instead of
    // -1.
    time.qualityLevel = std::max(time.qualityLevelCount - 1, 0);
    time.shadowDistance = startShadows;

    OnLevelStarted(*data);

    CurrentLevel = world().FindObjectOfType<LevelManager>();
    if (auto* env = enviroment.get()) env->StartObject();
    if (!data->canvas.empty()) {
        if (const platform::ObjectTemplate* tmpl = world().templates().Find(data->canvas)) {
            platform::GameObject& canvas =
                world().Instantiate(*tmpl, platform::Vector3{}, platform::Quaternion::Identity());
            Canvas = canvas.GetComponentInChildren<platform::Canvas>(true);
        } else {
            Print::LogError("GameManager: level canvas " + data->canvas + " missing");
        }
    }
    Camera = FindMainCamera();
}

void GameManager::Start() {
    if (instanceOnly) {
        if (canvasOnScene) canvasOnScene->SetActive(true);
        return;
    }
    world().time().targetFrameRate = 60;
    if (data->startByTap) {
        platform::Ref<GameManager> self(this);
        // Added in Start because Awake resets StartGame and would drop it. The Ref keeps a later
        // raise from calling into a destroyed driver.
        bookkeepingListener_ = StartGame.Add([self] {
            if (self) self->LevelStartBookkeeping();
        });
    } else {
        // Without the tap, StartGame was already raised during Awake, before a listener added here
        // could hear it, so the bookkeeping is called directly.
        LevelStartBookkeeping();
    }
    OnLevelDriverStarted.Raise(*this);
}

// Counts the start in the saves and notes the time from which OnLevelEnd measures the level's
// length.
void GameManager::LevelStartBookkeeping() {
    if (auto* saves = Saves()) saves->AddToPref(Prefs::StartsCount, 1);
    playedTime = world().time().time;
}

void GameManager::Update() {
    // Takes the static back if it has become empty while this driver is still running.
    if (!Instance) Instance = this;
    if (!instanceOnly) {
        TapCheck();
        // Unscaled time keeps this counter running at normal speed when the game is slowed or
        // paused through the time scale.
        if (GameStage == Managers::GameStage::Game) adTime += world().time().unscaledDeltaTime;
    }
    OnUpdate.Raise();
}

void GameManager::TapCheck() {
    if (!data || !data->startByTap) return;
    if (!world().input().GetMouseButton(0)) return;
    // The button check is true on every frame of a press; leaving StartWait just below is what
    // limits a long press to one start.
    if (GameStage != Managers::GameStage::StartWait) return;
    // The stage changes before the two events, so their listeners already see Game.
    GameStateChange(Managers::GameStage::Game);
    TapToPlayUI.Raise();
    StartGame.Raise();
}

void GameManager::FixedUpdate() {
    if (!instanceOnly) OnFixedUpdate.Raise();
}

void GameManager::SaveStore() {
    if (auto* saves = Saves()) (void)saves->Save();
}

void GameManager::OnApplicationPause(bool paused) {
    // Saves on the way into the background only, as the application may be ended there without a
    // quit call.
    if (paused) SaveStore();
}

void GameManager::OnApplicationQuit() { SaveStore(); }

// ---- stage and level marks ----

void GameManager::GameStateChange(Managers::GameStage stage) {
    if (stage == GameStage) return;
    GameStage = stage;
    OnChangeGameState.Raise(stage);
}

// Static, so it also works without a driver: the last branch then sets the stage and raises the
// event itself. A level that doesn't wait for a tap raises StartGame at once and leaves the stage
// as it was.
void GameManager::OnLevelStarted(GameDataObject::GDOMain& main) {
    if (!main.startByTap) {
        StartGame.Raise();
    } else if (GameManager* gm = Instance.get()) {
        gm->GameStateChange(Managers::GameStage::StartWait);
    } else {
        GameStage = Managers::GameStage::StartWait;
        OnChangeGameState.Raise(GameStage);
    }
}

// Order matters here: the stage becomes EndWait, EndGame is raised, and only then are the saves
// read, so values that EndGame listeners write are part of the record.
void GameManager::OnLevelEnd(bool win) {
    GameManager* gm = Instance.get();
    // A second result in the same scene (a loss during the win wait) would
    // report the level twice and overwrite the first record.
    if (gm) {
        if (gm->levelEnded_) return;
        gm->levelEnded_ = true;
        gm->GameStateChange(Managers::GameStage::EndWait);
    } else if (GameStage != Managers::GameStage::EndWait) {
        GameStage = Managers::GameStage::EndWait;
        OnChangeGameState.Raise(GameStage);
    }
    EndGame.Raise();
    Print::Log(win ? "Win Event exec" : "Loose Event exec");

    AbstractSavesDataObject* saves = Saves();
    const float now = platform::World::Current().time().time;
    const float played = gm ? gm->playedTime : 0.0f;
    // Halves go to the even neighbour (2.5 s reports 2).
    const int seconds = static_cast<int>(std::nearbyint(now - played));
    LastAnalData record(saves ? saves->GetInt(Prefs::CompletedLevels) : 0, CurrentLevelName(),
                        saves ? saves->GetInt(Prefs::StartsCount) : 0,
                        saves ? saves->GetBool(Prefs::GameCompleted) : false, win, seconds, "normal",
                        saves ? saves->GetInt(Prefs::Points) : 0);
    if (gm) gm->lastSendedData = record;
    LevelReports::OnLevelFinished.Raise(record);
}

// For random levels only, forgets the picked-up items stored for the current level and region,
// then saves. Entries of other levels or regions stay. The list is edited in place through the
// reference, and both numbers must match for an entry to go.
void GameManager::MapRandomLevelResetCurrent() {
    auto* levels = data ? data->levelsData.get() : nullptr;
    if (!levels || !levels->isRandom()) return;
    mapData& progress = Keldrath_Game::Scriptable::LevelsRegionsData::GetData();
    std::erase_if(progress.pickupedItems, [&](const auto& c) {
        return c.level == progress.curLevelNumber && c.region == progress.curRegionNumber;
    });
    (void)levels->SaveData();
}

// ---- start reports ----

void GameManager::ThrowLevelStart() {
    StartCoroutine(ReportStart(static_cast<int>(LevelReports::StartKind::Battle)));
}
void GameManager::LobbyStart() {
    StartCoroutine(ReportStart(static_cast<int>(LevelReports::StartKind::Lobby)));
}
void GameManager::MergeStart() {
    StartCoroutine(ReportStart(static_cast<int>(LevelReports::StartKind::Merge)));
}

// Everything is read after the wait, so the report shows the saves as they are one second later.
// The kind travels as an int and is cast back to StartKind at the raise; Battle is 0, Lobby 1 and
// Merge 2.
platform::Routine GameManager::ReportStart(int kind) {
    co_await platform::WaitSeconds(1);
    AbstractSavesDataObject* saves = Saves();
    LevelStartReport report;
    report.levelNumber = saves ? saves->GetInt(Prefs::CompletedLevels) : 0;
    report.levelName = CurrentLevelName();
    report.levelCount = saves ? saves->GetInt(Prefs::StartsCount) : 0;
    report.levelRandom = saves ? saves->GetBool(Prefs::GameCompleted) : false;
    report.coinsCount = saves ? saves->GetInt(Prefs::Points) : 0;
    report.levelPattern = LevelReports::LevelPattern();
    LevelReports::OnLevelStarted.Raise(static_cast<LevelReports::StartKind>(kind), report);
}

// Sends the record kept by the last OnLevelEnd on this driver. Before any level end that is the
// default record, with level 0 and a lost result.
void GameManager::SendBonusLevelDataWindow(bool skipped) {
    LevelReports::OnBonusAnswered.Raise(lastSendedData, skipped);
}

platform::Camera* GameManager::FindMainCamera() const { return platform::Camera::main(); }

}  // namespace Template::Managers
