// The level driver: its stage machine and events, the level start and end
// marks, the instance-only form and the scene starter.
#include <string>
#include <vector>

#include "battle/environment/enviroment_options.h"
#include "battle/environment/enviroments_manager.h"
#include "flow_fixture.h"
#include "framework/flow/initer.h"
#include "platform/core/scene.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/render_settings.h"
#include "platform/ui/canvas.h"

namespace {

using flow_testing::FlowTest;
using flow_testing::kFrame;

class FlowDriverTest : public FlowTest {};

// One transition and the number of change events it must raise: 0 when both stages are equal,
// otherwise 1.
struct StageCase {
    Template::Managers::GameStage from;
    Template::Managers::GameStage to;
    int events;
};

TEST_F(FlowDriverTest, StageChangesFireOnlyOnRealChangesAfterStoring) {
    using S = Template::Managers::GameStage;
    const std::vector<StageCase> cases = {
        {S::Lobby, S::StartWait, 1}, {S::StartWait, S::StartWait, 0}, {S::EndWait, S::StartWait, 1},
        {S::StartWait, S::Game, 1},  {S::Game, S::Game, 0},           {S::Game, S::EndWait, 1},
        {S::EndWait, S::Lobby, 1},   {S::Lobby, S::Lobby, 0},
    };
    LoadLevelScene("Level 1");
    GameManager* gm = GameManager::Instance.get();
    ASSERT_NE(gm, nullptr);
    for (const StageCase& c : cases) {
        // The starting stage is assigned directly, before the listener is added, so the counter
        // sees nothing but the GameStateChange call.
        GameManager::GameStage = c.from;
        int fired = 0;
        const auto id = GameManager::OnChangeGameState.Add([&](S stage) {
            ++fired;
            EXPECT_EQ(stage, c.to);
            // Listeners see the new stage already stored.
            EXPECT_EQ(GameManager::GameStage, c.to);
        });
        gm->GameStateChange(c.to);
        // The listener captures this iteration's locals by reference. Left registered, it would be
        // called in the next case with references to variables that no longer exist.
        GameManager::OnChangeGameState.Remove(id);
        EXPECT_EQ(fired, c.events) << static_cast<int>(c.from) << " -> " << static_cast<int>(c.to);
        EXPECT_EQ(GameManager::GameStage, c.to);
    }
}

TEST_F(FlowDriverTest, StartWithoutTapCountsTheStartAtTheFirstFrameAndDropsEarlierSubscribers) {
    int early = 0;
    // Loading a scene with a full driver replaces the static events, so code that wants to hear
    // them must subscribe after the load.
    GameManager::StartGame.Add([&] { ++early; });
    world().scenes().LoadScene("Level 1");
    // Creation fired StartGame after replacing the events: the early listener is gone.
    EXPECT_EQ(early, 0);
    // Loading alone does not count a start; the counter goes from 0 to 1 during the first frame.
    EXPECT_EQ(saves().GetInt(Prefs::StartsCount), 0);
    world().Step(kFrame);
    EXPECT_EQ(saves().GetInt(Prefs::StartsCount), 1);
    EXPECT_EQ(world().time().targetFrameRate, 60);
    // Quality levels count from zero, so the highest is the count minus one.
    EXPECT_EQ(world().time().qualityLevel, world().time().qualityLevelCount - 1);
    EXPECT_FLOAT_EQ(world().time().shadowDistance, 40);
    ASSERT_TRUE(GameManager::CurrentLevel);
    EXPECT_TRUE(GameManager::Canvas);
    EXPECT_TRUE(GameManager::Camera);
}

TEST_F(FlowDriverTest, TapInStartWaitStartsTheGameOnce) {
    // Set before the load, because the driver decides while starting whether to wait for a tap.
    gameData_->main.startByTap = true;
    LoadLevelScene("Level 1");
    EXPECT_EQ(GameManager::GameStage, Stage::StartWait);
    EXPECT_EQ(saves().GetInt(Prefs::StartsCount), 0);

    std::vector<std::string> order;
    // All three listeners write to one list, which checks their order across different events: the
    // stage is stored and announced first, then the tap, then the start. "stage2" is the number of
    // the Game stage.
    GameManager::OnChangeGameState.Add([&](Stage s) { order.push_back("stage" + std::to_string(static_cast<int>(s))); });
    GameManager::TapToPlayUI.Add([&] { order.push_back("tap"); });
    GameManager::StartGame.Add([&] { order.push_back("start"); });

    world().input().PressPointer();
    // One press is followed by five frames, so a start repeated on a later frame would add entries
    // to the list.
    world().StepFrames(5);
    EXPECT_EQ(order, (std::vector<std::string>{"stage2", "tap", "start"}));
    EXPECT_EQ(GameManager::GameStage, Stage::Game);
    EXPECT_EQ(saves().GetInt(Prefs::StartsCount), 1);
}

TEST_F(FlowDriverTest, AdTimeGrowsByUnscaledTimeOnlyInGame) {
    LoadLevelScene("Level 1");
    GameManager::ResetAdTime();
    GameManager::GameStage = Stage::StartWait;
    // Thirty frames in StartWait must add nothing, so the time counted below comes from the Game
    // stage alone.
    world().StepFrames(30);
    EXPECT_FLOAT_EQ(GameManager::adTime, 0);
    GameManager::GameStage = Stage::Game;
    // At half speed the 60 frames cover one second of real time but half a second of game time.
    // The expected 1.0 therefore tells the two clocks apart.
    world().time().timeScale = 0.5f;
    world().StepFrames(60);
    EXPECT_NEAR(GameManager::adTime, 1.0f, 1e-3);
}

struct EndCase {
    float seconds;
    int reported;
};

TEST_F(FlowDriverTest, LevelEndReportsOnceWithTheTimeRoundedToEven) {
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. Rounding halves up would
    // give 3 for the first, and cutting off the fraction would give 3 for the second. 3.49 is no
    // half and goes to the nearest, 3.
    for (const EndCase c : {EndCase{2.5f, 2}, EndCase{3.5f, 4}, EndCase{3.49f, 3}}) {
        LoadLevelScene("Level 1");
        GameManager* gm = GameManager::Instance.get();
        int ends = 0;
        GameManager::EndGame.Add([&] { ++ends; });
        gm->playedTime = 0;
        // The clock is set directly rather than stepped, so exact halves reach the rounding. With
        // playedTime at zero, the clock value is the whole level time.
        world().time().time = c.seconds;
        // The points in the save are what the finish record later reports as its coin count.
        saves().SetPref(Prefs::Points, 77);

        // The stage moves to EndWait within this call, with no frame in between, so the second
        // result arrives when the level has already ended.
        GameManager::OnLevelEnd(true);
        // A loss during the win wait: the first result stands.
        GameManager::OnLevelEnd(false);

        EXPECT_EQ(ends, 1);
        EXPECT_EQ(GameManager::GameStage, Stage::EndWait);
        const auto& record = gm->lastSendedData;
        EXPECT_TRUE(record.Result());
        EXPECT_EQ(record.Time(), c.reported) << c.seconds;
        EXPECT_EQ(record.LevelName(), "Level 1");
        EXPECT_EQ(record.LevelType(), "normal");
        EXPECT_EQ(record.CoinsCount(), 77);
        ASSERT_TRUE(GameManager::lastFinishReport);
        EXPECT_EQ(GameManager::lastFinishReport->levelPattern, "ar1:");
        // The level's difficulty manager holds a new record below its start level.
        EXPECT_FLOAT_EQ(GameManager::lastFinishReport->difficultValue, 0);
    }
}

TEST_F(FlowDriverTest, PauseWritesTheSave) {
    LoadLevelScene("Level 1");
    saves().SetPref(Prefs::Points, 321);
    world().Pause(true);
    // The file is read straight after the pause without stepping a frame, so the save must be
    // written during the Pause call itself.
    const auto text = world().files().ReadText(world().files().DataPath() + "/Save.json");
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("321"), std::string::npos);
}

// ---- instance-only driver ----

TEST_F(FlowDriverTest, InstanceOnlyDriverOnlyPublishesAndFiresOnUpdate) {
    platform::Ref<platform::GameObject> canvasObject;
    world().scenes().Register("InstanceOnly", [&](platform::Scene& scene) {
        platform::GameObject& canvas = scene.CreateObject("CanvasOnScene");
        // Starts inactive so that the check for an active canvas below proves the driver switched
        // it on.
        canvas.SetActive(false);
        canvasObject = &canvas;
        auto* gm = scene.CreateObject("GameManager").AddComponent<GameManager>();
        gm->instanceOnly = true;
        gm->canvasOnScene = &canvas;
    });
    int kept = 0;
    // Subscribed before the load on purpose: a driver with instanceOnly set must leave existing
    // listeners in place, unlike the full driver.
    GameManager::StartGame.Add([&] { ++kept; });
    world().scenes().LoadScene("InstanceOnly");
    GameManager* gm = GameManager::Instance.get();
    ASSERT_NE(gm, nullptr);
    int updates = 0, fixed = 0;
    // OnUpdate is raised once per frame, so ten frames give ten calls, while OnFixedUpdate stays
    // silent in this form.
    gm->OnUpdate.Add([&] { ++updates; });
    gm->OnFixedUpdate.Add([&] { ++fixed; });
    world().StepFrames(10);
    EXPECT_EQ(updates, 10);
    EXPECT_EQ(fixed, 0);
    EXPECT_TRUE(canvasObject->activeSelf());
    EXPECT_EQ(saves().GetInt(Prefs::StartsCount), 0);
    // Raised by hand, because this driver does not raise it; the count of 1 covers both that and
    // the surviving listener.
    GameManager::StartGame.Raise();
    EXPECT_EQ(kept, 1);  // the events were not replaced
    EXPECT_FALSE(GameManager::CurrentLevel);
}

// ---- the level's environment ----

TEST_F(FlowDriverTest, SpawningTheLevelShowsOnlyItsEnvironmentAndAppliesItsLookOnce) {
    std::vector<platform::Ref<Keldrath_Game::EnviromentOptions>> envs;
    platform::Ref<Keldrath_Game::EnviromentsManager> manager;
    world().scenes().Register("Envs", [&](platform::Scene& scene) {
        auto* level = scene.CreateObject("LevelManager").AddComponent<LevelManager>();
        // Selects the second of the three environments, counted from zero.
        level->currentEnv = 1;
        auto* switcher = scene.CreateObject("Enviroments").AddComponent<Keldrath_Game::EnviromentsManager>();
        manager = switcher;
        for (int i = 0; i < 3; ++i) {
            auto* env = scene.CreateObject("Env " + std::to_string(i)).AddComponent<Keldrath_Game::EnviromentOptions>();
            // Each environment gets its own values, so the result names its source: index 1 gives
            // a minimum of 10 and a shadow length of 31.
            env->enviromentSittings.min = 10.0f * static_cast<float>(i);
            env->enviromentSittings.shadowLength = 30 + i;
            switcher->enviroments.emplace_back(env);
            envs.emplace_back(env);
        }
        // The driver is created last: the environments exist when it spawns the level.
        scene.CreateObject("GameManager").AddComponent<GameManager>()->enviroment = switcher;
    });
    world().scenes().LoadScene("Envs");
    ASSERT_EQ(envs.size(), 3u);
    EXPECT_FALSE(envs[0]->gameObject().activeSelf());
    EXPECT_TRUE(envs[1]->gameObject().activeSelf());
    EXPECT_FALSE(envs[2]->gameObject().activeSelf());
    // The chosen options are already stored when the load returns; the fog and shadow distances
    // are checked after one more frame.
    EXPECT_EQ(Keldrath_Game::EnviromentsManager::currentOptions.min, 10.0f);
    world().Step(kFrame);
    EXPECT_EQ(world().Module<platform::RenderSettings>().fogStartDistance, 10.0f);
    EXPECT_EQ(world().time().shadowDistance, 31.0f);
    EXPECT_EQ(Keldrath_Game::EnviromentOptions::Instance.get(), envs[1].get());
    // The scene starter's second call changes nothing.
    envs[2]->gameObject().SetActive(true);
    manager->StartObject();
    EXPECT_TRUE(envs[2]->gameObject().activeSelf());
}

// ---- scene starter ----

class Recorder : public InitObject {
public:
    // The log is borrowed, not owned, so the vector must outlive every call of StartObject and
    // AfterStart.
    Recorder(std::vector<std::string>* log, std::string name) : log_(log), name_(std::move(name)) {}
    void StartObject() override {
        log_->push_back(name_ + ".start");
        // The hook runs after the name is logged, so whatever it triggers appears later in the log
        // than this object's own entry.
        if (onStart) onStart();
    }
    void AfterStart() override { log_->push_back(name_ + ".after"); }
    std::function<void()> onStart;

private:
    std::vector<std::string>* log_;
    std::string name_;
};

TEST_F(FlowDriverTest, IniterRunsBothListsInOrderSkippingNullsAndReachingAddedEntries) {
    std::vector<std::string> log;
    world().scenes().Register("Starter", [&](platform::Scene& scene) {
        platform::GameObject& o = scene.CreateObject("Objects");
        auto* a = o.AddComponent<Recorder>(&log, "a");
        auto* b = o.AddComponent<Recorder>(&log, "b");
        auto* c = o.AddComponent<Recorder>(&log, "c");
        auto* late = o.AddComponent<Recorder>(&log, "late");
        auto* initer = scene.CreateObject("Initer").AddComponent<Initer>();
        // The null in the middle shows that an empty slot is skipped and does not end the pass:
        // "b" still starts.
        initer->startables = {a, nullptr, b};
        initer->startablescustom = {c};
        platform::Ref<Initer> ref(initer);
        platform::Ref<Recorder> lateRef(late);
        // Appends to the list while the starter is walking it. push_back may move the vector's
        // storage, so the walk must not keep iterators or references across StartObject, and it
        // must check the size anew at each step to reach the new entry.
        a->onStart = [ref, lateRef] { ref->startables.push_back(lateRef.get()); };
    });
    world().scenes().LoadScene("Starter");
    world().Step(kFrame);
    // "late" comes after "b" because it was appended to the first list, and before "c" because the
    // custom list runs second. Every start comes before the first after-call, so AfterStart can
    // rely on all listed objects having started.
    EXPECT_EQ(log, (std::vector<std::string>{"a.start", "b.start", "late.start", "c.start", "a.after", "b.after",
                                             "late.after", "c.after"}));
}

}  // namespace
