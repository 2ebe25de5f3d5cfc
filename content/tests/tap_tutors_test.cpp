// The new-feature windows of the level canvas, played through taps on the screen.
#include "arena/data/arena_data_controller.h"
#include "arena/tutorials/arena_open_tutor.h"
#include "battle/merge/merger.h"
#include "battle/merge/save_load.h"
#include "content/templates/tap_tutors.h"
#include "content/tests/fight_fixture.h"
#include "framework/camera/camera_follow.h"
#include "framework/flow/battle_input_hold.h"
#include "framework/levels/levels_regions_data.h"
#include "level_ui/tutorials/extension_castle_tutor.h"
#include "level_ui/tutorials/map_open_tutor.h"
#include "level_ui/tutorials/tap_tutor_data.h"
#include "level_ui/tutorials/unit_tutor.h"
#include "lobby/ui/ui_bottom_panel.h"
#include "platform/json/json.h"
#include "platform/ui/text.h"

#include <map>

namespace {

using namespace fight_testing;
using ArenaData = Arena::Arena_DataController::ArenaData;
using Keldrath_Game::Merger;
using Keldrath_Game::SaveLoad;
using Template::Managers::BattleInputHold;
using Template::Managers::UIManager;

// Two nations besides the first, none introduced yet.
constexpr const char* kThreeNations =
    R"({"units":[{"pos":{"x":0,"y":0},"level":1,"nation":0}],"storage":[],"openedNationUnits":[0,3,5],)"
    R"("openNationTutor":[0],"isStorageTutorialComplete":false})";

// Fixture for tests that load a level scene, read the windows under the game canvas by path and
// play them through real taps. Prefs stand in for the player's history, so a test writes them
// before Load, and a second Load in the same test plays the part of a restart.
class TapTutorsTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        // The map page exists, so its tab takes presses.
        world().scenes().Register("MAP", [](platform::Scene& scene) { scene.CreateObject("Map"); });
    }
    void TearDown() override {
        // The hook is static and outlives the test's world. A test may have pointed it at a lambda
        // over its own local, which is gone by now, so it has to be put back before another test
        // can call it.
        UIManager::Links.arenaOpened = arenaOpened_;
        FightTest::TearDown();
    }
    // Loads a level scene and lets its first screen settle: the merge screen,
    // or from six completed levels the lobby, where the tabs are.
    void Load(const char* scene = "Level 3") {
        world().scenes().LoadScene(scene);
        world().Step(kFrame);
        // The wait is bounded at 300 steps. A fatal failure here leaves only Load, not the test
        // that called it, so the checks that follow Load in a test still run.
        ASSERT_TRUE(StepUntil(
            [] {
                return (GameManager::GameStage == GameStage::StartWait || GameManager::GameStage == GameStage::Lobby) &&
                       Merger::Instance;
            },
            300));
        world().StepSeconds(0.3f);
    }
    static platform::GameObject* UI(const std::string& path) {
        // Paths start below the canvas, with a slash between parent and child, as in the tab
        // lookups further down. An unknown path gives null.
        platform::Transform* t = GameManager::Canvas->transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    }
    static bool Shows(const char* window) {
        platform::GameObject* o = UI(window);
        // Activity in the hierarchy counts, so a window under a switched-off parent is not shown.
        // A window that does not exist also reads as not shown.
        return o && o->activeInHierarchy();
    }
    static Tutorials::TapTutorData& Data(const char* window) {
        // The window must exist, since the lookup is dereferenced unchecked. It need not be
        // visible: tests read the data of a window that has already closed.
        return *UI(window)->GetComponent<Tutorials::TapTutorData>();
    }
    template <class T>
    static T& Tutor() {
        return *UI("TapTutors")->GetComponent<T>();
    }
    void TapScreen() { Tap(kAnchor); }
    void TapUI(const char* path) {
        Tap(platform::ui::ScreenCenter(*UI(path)->GetComponent<platform::RectTransform>()));
    }
    // The arena record lives in one pref as JSON, so a write replaces the whole record. To change
    // one field, read the record first, change it and write it back.
    void WriteArenaRecord(const ArenaData& data) { saves().SetPref(Prefs::ArenaData, platform::ToJson(data)); }
    ArenaData StoredArenaRecord() {
        ArenaData data;
        // A record that does not parse marks the test failed but still returns whatever data
        // holds, so the caller goes on.
        EXPECT_TRUE(platform::FromJson(saves().GetString(Prefs::ArenaData), data));
        return data;
    }
    // Waits for the window's prompt and taps through it.
    void TapThrough() {
        // The tap counts only once the prompt's pause is over, hence the small margin on top of
        // the delay. The wait after the tap gives the window time to close.
        world().StepSeconds(Tutorials::TapTutor::kTapDelay + 0.1f);
        TapScreen();
        world().StepSeconds(1.2f);
    }

    std::function<bool()> arenaOpened_ = UIManager::Links.arenaOpened;
};

// Each row is one start of the game with its own saved history. The rows at 5, 7 and 14 completed
// levels sit next to the two opening counts, 6 and 13, and show that the match is exact: a player
// already past the count does not get the window late.
TEST_F(TapTutorsTest, TheMapAndArenaWindowsShowAtTheirExactLevelOnlyUnseenAndOutsideRegionChoice) {
    struct Row {
        int completed;
        bool mapSeen, arenaSeen, regionChoice;
        bool map, arena;
    };
    const Row rows[] = {
        {5, false, false, false, false, false}, {6, false, false, false, true, false},
        {6, true, false, false, false, false},  {7, false, false, false, false, false},
        {6, false, false, true, false, false},  {13, false, false, false, false, true},
        {13, false, true, false, false, false}, {13, false, false, true, false, false},
        {14, false, false, false, false, false},
    };
    auto& plan = *root->main.levelsData;
    // A copy of the plan's state. The region choice rows overwrite it, so it is put back before
    // each row and once more after the last; otherwise one row's region choice would carry over
    // into the next.
    const auto planData = plan.data;
    for (const Row& row : rows) {
        saves().SetPref(Prefs::CompletedLevels, row.completed);
        saves().SetPref(Prefs::MapOpenTutorShowed, row.mapSeen);
        ArenaData arena;
        arena.isTutorialViewed = row.arenaSeen;
        WriteArenaRecord(arena);
        plan.data = planData;
        if (row.regionChoice) {
            // These two fields together put the plan into region choice. The assertion after Load
            // confirms it, so a row that expects no window for this reason really is in that
            // state.
            plan.data.curLevelNumber = 1000;
            plan.data.finishRegion = true;
        }
        Load();
        ASSERT_EQ(plan.IsRegionSelect(), row.regionChoice);
        const std::string at = "completed " + std::to_string(row.completed) + " map seen " +
                               std::to_string(row.mapSeen) + " arena seen " + std::to_string(row.arenaSeen) +
                               " region choice " + std::to_string(row.regionChoice);
        EXPECT_EQ(Shows(content::kMapOpenWindowName), row.map) << at;
        EXPECT_EQ(Shows(content::kArenaOpenWindowName), row.arena) << at;
        // The window holds the aim until its tap.
        EXPECT_EQ(BattleInputHold::IsHeld(), row.map || row.arena) << at;
        EXPECT_FALSE(Shows(content::kExtensionWindowName)) << at;
    }
    plan.data = planData;
}

// Follows one showing from the early tap to the restart. The window and the hand end separately:
// the tap closes the window and frees the aim, while the hand stays until the map opens.
TEST_F(TapTutorsTest, TheMapWindowEndsWithATapAndItsHandStaysOnTheTabUntilTheMapOpens) {
    saves().SetPref(Prefs::CompletedLevels, 6);
    Load();
    ASSERT_TRUE(Shows(content::kMapOpenWindowName));
    // A tap before the prompt's pause has passed does nothing.
    TapScreen();
    world().StepSeconds(0.5f);
    EXPECT_TRUE(Shows(content::kMapOpenWindowName));
    EXPECT_TRUE(BattleInputHold::IsHeld());
    TapThrough();
    EXPECT_FALSE(Shows(content::kMapOpenWindowName));
    EXPECT_FALSE(BattleInputHold::IsHeld());
    // In memory; the file gets it at the next save.
    EXPECT_TRUE(saves().GetBool(Prefs::MapOpenTutorShowed));
    // The closed window is still in the canvas, so its data can be read. The hand now hangs under
    // the map tab instead of the window, which is why hiding the window does not hide it.
    platform::Transform* hand = Data(content::kMapOpenWindowName).Hand();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->parent(), &UI(std::string(content::kTabsName) + "/" + content::kMapTabName)->transform());
    world().StepSeconds(2);
    EXPECT_TRUE(hand->gameObject().activeInHierarchy());
    TapUI((std::string(content::kTabsName) + "/" + content::kMapTabName).c_str());
    EXPECT_TRUE(UIManager::IsOnMap());
    world().StepSeconds(0.5f);
    // The hand's own flag is checked, because activity in the hierarchy would also be false if
    // only the tabs above it had been hidden.
    EXPECT_FALSE(hand->gameObject().activeSelf());

    // A restart: the mark holds.
    Load();
    EXPECT_FALSE(Shows(content::kMapOpenWindowName));
    EXPECT_FALSE(BattleInputHold::IsHeld());
}

TEST_F(TapTutorsTest, TheArenaMarkKeepsARecordSavedMeanwhileAndItsHandGoesWithTheMergeView) {
    saves().SetPref(Prefs::CompletedLevels, 13);
    bool arenaOpen = false;
    // The local stays false for the whole test, so the hand's disappearance further down cannot
    // come from the arena opening.
    UIManager::Links.arenaOpened = [&] { return arenaOpen; };
    Load();
    ASSERT_TRUE(Shows(content::kArenaOpenWindowName));
    EXPECT_NE(Data(content::kArenaOpenWindowName).UnlockedText()->text().find("Arena"), std::string::npos);
    // Another holder of the record saves it while the window waits.
    ArenaData newer = StoredArenaRecord();
    newer.roundsPlayed = 4;
    // This write lands between the window's opening and its tap. If the tutor saved a copy taken
    // at opening, the 4 rounds would be lost; setting the mark has to start from the record as
    // stored at the tap.
    WriteArenaRecord(newer);
    TapThrough();
    EXPECT_FALSE(Shows(content::kArenaOpenWindowName));
    const ArenaData stored = StoredArenaRecord();
    EXPECT_TRUE(stored.isTutorialViewed);
    EXPECT_EQ(stored.roundsPlayed, 4);
    platform::Transform* hand = Data(content::kArenaOpenWindowName).Hand();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->parent(), &UI(std::string(content::kTabsName) + "/" + content::kArenaTabName)->transform());
    world().StepSeconds(1);
    EXPECT_TRUE(hand->gameObject().activeInHierarchy());
    // The fight leaves the merge view: the hand goes though the arena never opened.
    auto* camera = Template::CameraFollow::Instance.get();
    ASSERT_NE(camera, nullptr);
    camera->SetMode(Template::CameraFollow::CameraMode::Player, false);
    world().StepSeconds(0.5f);
    EXPECT_FALSE(hand->gameObject().activeSelf());

    Load();
    EXPECT_FALSE(Shows(content::kArenaOpenWindowName));
}

// Each row changes the offer once at a given stage, then returns to the merge screen. The lobby
// row is the one where the two moments differ: nothing shows with the change, and the window comes
// on leaving the lobby.
TEST_F(TapTutorsTest, TheExtensionWindowComesWithTheFirstOfferOnTheMergeScreen) {
    struct Row {
        const char* name;
        int pit;
        Merger::EMergerMode mode;
        bool seen;
        GameStage stage;  // when the offer changes
        bool offered;     // the offer is on after the change
        bool atOnce;      // the window shows with the change
        bool afterLobby;  // it shows when the merge screen comes back
    };
    const Row rows[] = {
        {"merge screen", 0, Merger::EMergerMode::Normal, false, GameStage::StartWait, true, true, true},
        {"lobby", 0, Merger::EMergerMode::Normal, false, GameStage::Lobby, true, false, true},
        {"already seen", 0, Merger::EMergerMode::Normal, true, GameStage::StartWait, true, false, false},
        {"second stage", 1, Merger::EMergerMode::Normal, false, GameStage::StartWait, true, false, false},
        {"storage open", 0, Merger::EMergerMode::Storage, false, GameStage::StartWait, true, false, false},
        {"offer withdrawn", 0, Merger::EMergerMode::Normal, false, GameStage::StartWait, false, false, false},
    };
    for (const Row& row : rows) {
        // Set before Load and for each row, so the seen mark of one row does not decide the next.
        saves().SetPref(Prefs::BuyPitTutorShowed, row.seen);
        Load();
        Merger& board = *Merger::Instance.get();
        board.currentPit = row.pit;
        board.mergerMode = row.mode;
        // The stage is set before the offer event, so that the tutor meets the event already in
        // the row's stage.
        GameManager::Instance->GameStateChange(row.stage);
        // The flag comes first and the event second, since the event carries no value. The
        // withdrawn row raises the same event with the flag off and must show nothing.
        board.buyButtonActive = row.offered;
        board.buyButtonActiveChanged.Raise();
        world().Step(kFrame);
        EXPECT_EQ(Shows(content::kExtensionWindowName), row.atOnce) << row.name;
        EXPECT_EQ(Tutor<Tutorials::ExtensionCastleTutor>().Locking(), row.atOnce) << row.name;
        // For rows already on the merge screen this announces the same stage again, which must
        // neither close an open window nor bring up a refused one.
        GameManager::Instance->GameStateChange(GameStage::StartWait);
        world().Step(kFrame);
        EXPECT_EQ(Shows(content::kExtensionWindowName), row.afterLobby) << row.name;
        EXPECT_FALSE(Tutor<Tutorials::ExtensionCastleTutor>().waitForExitLobby) << row.name;
    }
}

TEST_F(TapTutorsTest, TheExtensionHandEndsOnTheButtonAndGoesWithTheOffer) {
    Load();
    Merger& board = *Merger::Instance.get();
    board.buyButtonActive = true;
    board.buyButtonActiveChanged.Raise();
    world().Step(kFrame);
    ASSERT_TRUE(Shows(content::kExtensionWindowName));
    auto& tutor = Tutor<Tutorials::ExtensionCastleTutor>();
    auto* bastion = tutor.bastion.get();
    ASSERT_NE(bastion, nullptr);
    // The tutor's own address names the holder, so this proves that the tutor, and not some other
    // holder, keeps the bastion still while the window is up.
    EXPECT_TRUE(bastion->IsHeldBy(&tutor));
    TapThrough();
    EXPECT_FALSE(Shows(content::kExtensionWindowName));
    EXPECT_FALSE(bastion->IsHeldBy(&tutor));
    EXPECT_TRUE(saves().GetBool(Prefs::BuyPitTutorShowed));
    platform::Transform* hand = Data(content::kExtensionWindowName).Hand();
    EXPECT_EQ(hand->parent(), &UI(std::string(content::kPitButtonName) + "/Button")->transform());
    EXPECT_TRUE(hand->gameObject().activeSelf());
    // The next stage's offer shows the button again, without the hand.
    board.buyButtonActive = false;
    // No frame is stepped before the check, so the hand has to go within the event itself. As a
    // child of the button it would otherwise vanish only along with it and return with the next
    // offer.
    board.buyButtonActiveChanged.Raise();
    EXPECT_FALSE(hand->gameObject().activeSelf());
}

TEST_F(TapTutorsTest, TheExtensionTutorLeavesTheStageEventWhenItGoes) {
    Load();
    // An offer made in the lobby is what makes the tutor wait on the stage event. The baseline is
    // counted after this change and before the offer, so the one extra listener is the tutor's.
    GameManager::Instance->GameStateChange(GameStage::Lobby);
    const std::size_t before = GameManager::OnChangeGameState.Count();
    Merger& board = *Merger::Instance.get();
    board.buyButtonActive = true;
    board.buyButtonActiveChanged.Raise();
    ASSERT_TRUE(Tutor<Tutorials::ExtensionCastleTutor>().waitForExitLobby);
    EXPECT_EQ(GameManager::OnChangeGameState.Count(), before + 1);
    // Taken while the tutor still listens, so its removal must leave exactly one fewer.
    const std::size_t offers = board.buyButtonActiveChanged.Count();
    world().Destroy(&Tutor<Tutorials::ExtensionCastleTutor>());
    // Destruction is deferred, so a frame has to pass before the listeners are counted. The stage
    // event is static, and a listener left on it would be called after its tutor is gone.
    world().Step(kFrame);
    EXPECT_EQ(GameManager::OnChangeGameState.Count(), before);
    EXPECT_EQ(board.buyButtonActiveChanged.Count(), offers - 1);
}

// The save opens nations 0, 3 and 5 and lists only 0 as introduced, which leaves 3 and 5. Both are
// marked in one go, but the window names only 5, the last.
TEST_F(TapTutorsTest, NewNationsAreRecordedTogetherAndOnlyTheLastIsAnnounced) {
    saves().SetPref(Prefs::Saves, std::string(kThreeNations));
    Load();
    ASSERT_TRUE(Shows(content::kNationWindowName));
    // Unlike the map and arena windows, this one leaves the aim free.
    EXPECT_FALSE(BattleInputHold::IsHeld());
    auto& tutor = Tutor<Tutorials::UnitTutor>();
    EXPECT_TRUE(tutor.isOpen);
    EXPECT_EQ(tutor.unopenedNations, (std::vector<EUnitNation>{EUnitNation::Viking, EUnitNation::Egipt}));
    EXPECT_EQ(Data(content::kNationWindowName).UnlockedText()->text(),
              Tutorials::UnitTutor::UnlockedCaption(EUnitNation::Egipt));
    // Written before the window's tap: a restart now shows nothing again.
    world().StepSeconds(0.2f);
    const auto stored = SaveLoad::Parse(saves().GetString(Prefs::Saves));
    ASSERT_TRUE(stored);
    EXPECT_EQ(*stored->openNationTutor,
              (std::vector<EUnitNation>{EUnitNation::NoNation, EUnitNation::Viking, EUnitNation::Egipt}));
    TapThrough();
    EXPECT_FALSE(Shows(content::kNationWindowName));
    // The stored list now covers all three opened nations, so the difference is empty and no
    // window comes.
    Load();
    EXPECT_FALSE(Shows(content::kNationWindowName));
    EXPECT_TRUE(Tutor<Tutorials::UnitTutor>().unopenedNations.empty());
}

TEST_F(TapTutorsTest, ANationWithoutARegionIsAnnouncedWithoutAName) {
    const auto& plan = *root->main.levelsData;
    EUnitNation withRegion = EUnitNation::NoNation;
    std::string regionName;
    for (const auto& region : plan.regions)
        if (region.nationType != EUnitNation::NoNation) {
            withRegion = region.nationType;
            regionName = region.regionName;
            break;
        }
    ASSERT_NE(withRegion, EUnitNation::NoNation);
    const std::string caption = Tutorials::UnitTutor::UnlockedCaption(withRegion);
    // A search from the end limited to position 0 matches only at the start, so this means the
    // caption begins with the colour tag.
    EXPECT_EQ(caption.rfind("<color=yellow>", 0), 0u) << caption;
    EXPECT_NE(caption.find("</color> "), std::string::npos) << caption;
    EUnitNation without = EUnitNation::NoNation;
    // Starts at 1 because 0 is the value for no nation, and includes the last one. The first
    // nation that no region uses is taken; if there is none, the test is skipped.
    for (int i = 1; i <= Tutorials::UnitTutor::kLastNation; ++i) {
        bool used = false;
        for (const auto& region : plan.regions) used = used || region.nationType == static_cast<EUnitNation>(i);
        if (!used) {
            without = static_cast<EUnitNation>(i);
            break;
        }
    }
    if (without == EUnitNation::NoNation) GTEST_SKIP() << "every nation has a region in the plan";
    EXPECT_EQ(Tutorials::UnitTutor::UnlockedCaption(without).find("color"), std::string::npos);
}

// The map and arena windows come at exact completed-level counts: the level
// plan must start a level at both counts, not step over one with a bonus
// level (which counts two), and a level out of the region choice must start
// there (the choice's scene is left by the map's conquest, which counts no level).
TEST_F(TapTutorsTest, TheLevelPlanStartsALevelAtSixAndAtThirteenCompleted) {
    auto& plan = *root->main.levelsData;
    // Begins from an empty plan, so the walk does not depend on progress left in the shared data.
    plan.data = {};
    if (!GameManager::GameData) GameManager::GameData = root;
    platform::GameObject& holder = world().CreateObject("Screens");
    auto* screens = holder.AddComponent<UIManager>();
    std::map<int, bool> starts;  // count at a level's start -> in region choice
    int completed = 1;
    for (int played = 0; played < 40 && completed <= Tutorials::ArenaOpenTutor::kOpenedLevel; ++played) {
        if (plan.IsRegionSelect()) {
            // The map's conquest of the next region.
            plan.data.openRegions.push_back(plan.data.curRegionNumber);
            plan.data.curRegionNumber += 1;
            plan.data.curLevelNumber = 0;
            plan.data.finishRegion = false;
        }
        // Noted before the level is counted. If a bonus took the count from 5 to 7, no entry for 6
        // would appear here, and that gap is what the final loop looks for.
        starts[completed] = plan.IsRegionSelect();
        // As the won level's payment counts it.
        plan.AddLevel();
        completed += 1;
        // Asked after AddLevel has moved the plan on, so the order of these steps decides which
        // level the answer is about.
        if (screens->IsNextLevelBonus()) completed += 1;
    }
    for (const int count : {Tutorials::MapOpenTutor::kOpenedLevel, Tutorials::ArenaOpenTutor::kOpenedLevel}) {
        // Presence has to be checked before the value is read: indexing the map with a missing
        // count would insert false, and a stepped-over count would then pass as a level outside
        // the region choice.
        ASSERT_TRUE(starts.count(count)) << count << " completed levels are stepped over";
        EXPECT_FALSE(starts[count]) << count << " completed levels fall in the region choice";
    }
}

}  // namespace
