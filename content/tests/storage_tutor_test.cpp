// The storage lesson of the level canvas: when it starts, what it rewrites,
// and a run through the screen.
#include "battle/merge/merge_links.h"
#include "battle/merge/merger.h"
#include "battle/merge/merger_storage_window.h"
#include "battle/merge/save_load.h"
#include "content/templates/tap_tutors.h"
#include "content/testing/scripted_player.h"
#include "content/tests/fight_fixture.h"
#include "level_ui/tutorials/storage_tutor.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"

namespace {

using namespace fight_testing;
using Keldrath_Game::Merger;
using Keldrath_Game::MergeLinks;
using Keldrath_Game::SaveLoad;
using Tutorials::StorageTutor;

// A stored archer cut down to what the tests compare. The defaulted equality lets EXPECT_EQ
// compare whole vectors, order included.
struct Stored {
    int level;
    int nation;
    bool operator==(const Stored&) const = default;
};

// Builds the save record as JSON text. The callers pass the inside of each array without brackets,
// so "0,3" becomes [0,3] and an empty string an empty array. The nations go into both the opened
// list and the tutor list.
std::string Record(const std::string& units, const std::string& storage, const std::string& nations,
                   bool complete = false) {
    return R"({"units":[)" + units + R"(],"storage":[)" + storage + R"(],"openedNationUnits":[)" + nations +
           R"(],"openNationTutor":[)" + nations + R"(],"isStorageTutorialComplete":)" +
           (complete ? "true" : "false") + "}";
}

// The board's lowest archer is a level-2 Viking, first in its list.
const std::string kBoard =
    R"({"pos":{"x":0,"y":0},"level":2,"nation":3},{"pos":{"x":1,"y":0},"level":3,"nation":0})";
// Same level and nation as the first archer of kBoard, so the two can merge without a rewrite.
const std::string kMatching = R"({"pos":{"x":0,"y":0},"level":2,"nation":3})";

class StorageTutorTest : public FightTest {
protected:
    // One test swaps these two static hooks for lambdas, and one of them refers to that test's
    // locals. Without putting the saved hooks back, the next test would call into objects that are
    // gone.
    void TearDown() override {
        MergeLinks::bossStage = bossStage_;
        StorageTutor::CurrentBossIntro = bossIntro_;
        FightTest::TearDown();
    }
    // The record is written before the scene loads, so the level starts from it. Some tests call
    // this repeatedly, and StartWait may still stand from the level before, so a frame is stepped
    // before the wait looks at the stage.
    void Load(const std::string& record) {
        saves().SetPref(Prefs::Saves, record);
        world().scenes().LoadScene("Level 3");
        world().Step(kFrame);
        ASSERT_TRUE(StepUntil([] { return GameManager::GameStage == GameStage::StartWait && Merger::Instance; }, 300));
        world().StepSeconds(0.3f);
    }
    static Merger& Board() { return *Merger::Instance.get(); }
    // Looked up afresh on each call, so a call after another Load gets the lesson of the current
    // canvas. The canvas must hold a TapTutors object, as the result of Find is not checked.
    static StorageTutor& Lesson() {
        return *GameManager::Canvas->transform().Find("TapTutors")->gameObject().GetComponent<StorageTutor>();
    }
    // The path is relative to the canvas, and a slash leads to a child, as with the finger under
    // the storage button.
    static platform::GameObject& UI(const std::string& path) {
        return GameManager::Canvas->transform().Find(path)->gameObject();
    }
    static bool Dimmed() { return UI(content::kStorageDimmerName).activeSelf(); }
    // Copies level and nation in storage order. The position is left out, as it plays no part in
    // these checks.
    static std::vector<Stored> Storage() {
        std::vector<Stored> out;
        for (const auto& u : *Board().unitStorage.storeUnits) out.push_back({u->level, static_cast<int>(u->nation)});
        return out;
    }
    // An archer that found no free cell, as the board stores it.
    static void Arrive(int level, int nation) {
        auto unit = std::make_shared<SaveLoad::Unit>();
        unit->level = level;
        unit->nation = static_cast<EUnitNation>(nation);
        Board().unitStorage.AddUnit(unit);
        // Raised after the unit is in the storage, so listeners find it there when they look.
        Board().OnAddToStorage.Raise();
    }
    // Reads the record in memory; whether it was also written is checked apart, by parsing the
    // saved pref.
    static bool Marked() { return SaveLoad::Instance->currentSaveData->isStorageTutorialComplete; }

    // These initialisers run when the fixture is built, before the test body, so they hold the
    // hooks as they were before any swap.
    std::function<std::optional<MergeLinks::BossStage>()> bossStage_ = MergeLinks::bossStage;
    std::function<StorageTutor::BossIntro()> bossIntro_ = StorageTutor::CurrentBossIntro;
};

TEST_F(StorageTutorTest, TheLessonTakesTheFirstStoredArcherWhenItCanMerge) {
    struct Row {
        const char* name;
        std::string nations, board, storage;
        bool complete;
        // These arrive after the level has loaded, through Arrive, while the storage string above
        // is already in the record at load.
        std::vector<Stored> arrivals;
        std::vector<Stored> stored;  // afterwards
        // The first flag also stands for the dimmer, which must be active exactly when the lesson
        // runs.
        bool runs, marked;
    };
    // The board's lowest archer is {2, 3}. A stored {1, 0} is below it, so it is turned into {2,
    // 3} and the lesson runs. A stored {5, 0} or {4, 0} is higher, so it stays as it is, no lesson
    // runs and the record is marked done. With no archer on the board nothing is rewritten or
    // marked, so the lesson stays open for later.
    const std::vector<Row> rows = {
        {"one nation", "0", kBoard, "", false, {{1, 0}}, {{1, 0}}, false, false},
        {"already done", "0,3", kBoard, "", true, {{1, 0}}, {{1, 0}}, false, true},
        {"a bought archer", "0,3", kBoard, "", false, {{1, 0}}, {{2, 3}}, true, false},
        {"a granted higher archer", "0,3", kBoard, "", false, {{5, 0}}, {{5, 0}}, false, true},
        {"a second archer", "0,3", kBoard, "", false, {{1, 0}, {1, 0}}, {{2, 3}, {1, 0}}, true, false},
        {"stored and matching", "0,3", kBoard, kMatching, false, {}, {{2, 3}}, true, false},
        {"stored, not matching", "0,3", kBoard, R"({"pos":{"x":0,"y":0},"level":4,"nation":0})", false, {},
         {{4, 0}}, false, true},
        {"an empty board", "0,3", "", "", false, {{1, 0}}, {{1, 0}}, false, false},
        {"an empty board, stored", "0,3", "", kMatching, false, {}, {{2, 3}}, false, false},
    };
    for (const Row& row : rows) {
        Load(Record(row.board, row.storage, row.nations, row.complete));
        for (const Stored& a : row.arrivals) Arrive(a.level, a.nation);
        world().StepSeconds(0.3f);
        EXPECT_EQ(Storage(), row.stored) << row.name;
        EXPECT_EQ(Lesson().Running(), row.runs) << row.name;
        EXPECT_EQ(Dimmed(), row.runs) << row.name;
        EXPECT_EQ(Marked(), row.marked) << row.name;
        // A row that began complete is skipped, because its record already held the flag and
        // reading it back would prove nothing.
        if (row.marked && !row.complete) {
            // Written too, not only in memory.
            const auto written = SaveLoad::Parse(saves().GetString(Prefs::Saves));
            ASSERT_TRUE(written) << row.name;
            EXPECT_TRUE(written->isStorageTutorialComplete) << row.name;
        }
    }
}

TEST_F(StorageTutorTest, ARunThroughTheStorageButtonEndsWhenTheWindowCloses) {
    Load(Record(kBoard, kMatching, "0,3"));
    ASSERT_TRUE(Lesson().Running());
    platform::GameObject& button = UI(content::kStorageButtonName);
    // Only the storage button stays above the dimming.
    auto* layer = button.GetComponent<platform::Canvas>();
    ASSERT_NE(layer, nullptr);
    // One above the locker's canvas is just enough to draw the button over the dimming, and its
    // own raycaster lets it still take the press.
    EXPECT_EQ(layer->sortingOrder, Lesson().canvasLocker->sortingOrder + 1);
    EXPECT_NE(button.GetComponent<platform::GraphicRaycaster>(), nullptr);
    platform::GameObject& tapFinger = UI(std::string(content::kStorageButtonName) + "/" + content::kStorageFingerName);
    EXPECT_TRUE(tapFinger.activeSelf());
    // The board takes no drags while the lesson points at the button, and this holds after the
    // window opens too.
    EXPECT_EQ(Board().MergerMode(), Merger::EMergerMode::DragLocked);
    // A press beside the button meets the dimming.
    Tap({900, 300});
    EXPECT_FALSE(Lesson().isStorageOpened);

    // Counted while the lesson runs and compared once it has ended, to show that it leaves no
    // extra listener behind. The later check is an upper bound, so a lower count passes as well.
    const std::size_t stored = Board().OnAddToStorage.Count();
    content::testing::ScriptedPlayer player(world());
    ASSERT_TRUE(player.Tap(content::kStorageButtonName));
    EXPECT_TRUE(Lesson().isStorageOpened);
    auto& window = *UI(content::kStorageWindowName).GetComponent<UI::MergerStorageWindow>();
    EXPECT_TRUE(window.IsShowed());
    // Waits out the fade and the pause after opening, with 0.3 s to spare. By then the hint has
    // passed from the tap finger on the button to the drag finger.
    world().StepSeconds(StorageTutor::kFadeTime + StorageTutor::kAfterOpen + 0.3f);
    EXPECT_FALSE(Dimmed());
    EXPECT_FALSE(tapFinger.activeSelf());
    EXPECT_TRUE(UI(content::kDragFingerName).activeSelf());
    EXPECT_EQ(Board().MergerMode(), Merger::EMergerMode::DragLocked);

    ASSERT_TRUE(player.Tap(content::kStorageCloseName));
    EXPECT_FALSE(Lesson().Running());
    EXPECT_FALSE(UI(content::kDragFingerName).activeSelf());
    // The canvas and raycaster that lifted the button must be gone, or it would go on drawing in
    // its own layer after the lesson.
    EXPECT_EQ(button.GetComponent<platform::Canvas>(), nullptr);
    EXPECT_EQ(button.GetComponent<platform::GraphicRaycaster>(), nullptr);
    EXPECT_TRUE(window.enabled());
    EXPECT_LE(Board().OnAddToStorage.Count(), stored);
    // The window's first showing marked the record: the next level teaches nothing.
    EXPECT_TRUE(Marked());
    // Loads a newly built record with the flag set, so this covers how a marked record starts.
    // That the run itself sets the flag is what Marked() has just checked.
    Load(Record(kBoard, kMatching, "0,3", true));
    EXPECT_FALSE(Lesson().Running());
}

TEST_F(StorageTutorTest, DraggingTheStoredArcherOntoItsMatchEndsTheLessonWithTheWindowOpen) {
    Load(Record(kBoard, kMatching, "0,3"));
    content::testing::ScriptedPlayer player(world());
    ASSERT_TRUE(player.Tap(content::kStorageButtonName));
    world().StepSeconds(StorageTutor::kFadeTime + StorageTutor::kAfterOpen + 0.3f);
    auto& window = *UI(content::kStorageWindowName).GetComponent<UI::MergerStorageWindow>();
    ASSERT_NE(window.FirstUnit(), nullptr);
    const auto* item = window.FirstUnit()->gameObject().GetComponent<platform::RectTransform>();
    // From the centre of the stored archer to cell (0, 0), where kBoard has its level-2 archer of
    // nation 3, the equal it merges with.
    player.Drag(platform::ui::ScreenCenter(*item), content::testing::ScriptedPlayer::CellToScreen({0, 0}, 1), 12);
    world().StepSeconds(0.5f);
    EXPECT_TRUE(Storage().empty());
    EXPECT_FALSE(Lesson().Running());
    EXPECT_TRUE(window.IsShowed());
    // The lesson gives up its drag lock, but the window is still open, so the board is in its
    // storage mode and not back to normal.
    EXPECT_EQ(Board().MergerMode(), Merger::EMergerMode::Storage);
    EXPECT_FALSE(UI(content::kDragFingerName).activeSelf());
}

TEST_F(StorageTutorTest, InTheBossSceneTheLessonWaitsForTheIntroUnlessItHasEnded) {
    platform::GameObject& intro = world().CreateObject("Intro");
    // Load changes the scene on both passes, and the intro object has to outlive that for the hook
    // to keep pointing at it.
    world().DontDestroyOnLoad(intro);
    platform::Event<> ended;
    for (const bool over : {false, true}) {
        MergeLinks::bossStage = [] { return std::optional<MergeLinks::BossStage>(MergeLinks::BossStage::Merge); };
        // Set before Load, so the lesson meets it when it starts. The flag is captured by value
        // and fixed for the pass, while the event is handed over by address and so lives outside
        // the loop.
        StorageTutor::CurrentBossIntro = [&, over] {
            return StorageTutor::BossIntro{&ended, platform::Ref<platform::Object>(&intro), over};
        };
        Load(Record(kBoard, kMatching, "0,3"));
        // The dimmer is active on both passes. While the intro plays its alpha is 0, so it is
        // there but not seen, and the lesson does not count as running.
        EXPECT_TRUE(Dimmed()) << over;
        EXPECT_EQ(Lesson().Running(), over) << over;
        if (!over) {
            EXPECT_FLOAT_EQ(Lesson().background->alpha(), 0);
            ended.Raise();
            world().StepSeconds(0.1f);
            EXPECT_TRUE(Lesson().Running());
            // Nothing else in the test listens to this event, so a count of zero means the lesson
            // has let go of it after the raise.
            EXPECT_EQ(ended.Count(), 0u);
        }
    }
}

TEST_F(StorageTutorTest, TheLessonLeavesTheBoardAndTheStageEventWhenItGoes) {
    // Waiting for an archer to be stored.
    Load(Record(kBoard, "", "0,3"));
    // With an empty storage the lesson waits on this event. Destroying it must lower the count by
    // exactly one, and the frame stepped afterwards lets the destruction take effect before
    // counting.
    const std::size_t stored = Board().OnAddToStorage.Count();
    world().Destroy(&Lesson());
    world().Step(kFrame);
    EXPECT_EQ(Board().OnAddToStorage.Count(), stored - 1);

    // Waiting in the lobby for the merge screen.
    world().scenes().Register("LobbyTab", [](platform::Scene& scene) { scene.CreateObject("Lobby"); });
    // Seven completed levels make the level open in the lobby. Load cannot be used for this, as it
    // waits for StartWait.
    saves().SetPref(Prefs::CompletedLevels, 7);
    saves().SetPref(Prefs::Saves, Record(kBoard, "", "0,3"));
    world().scenes().LoadScene("Level 3");
    ASSERT_TRUE(StepUntil([] { return GameManager::Canvas && Merger::Instance; }, 300));
    world().StepSeconds(0.3f);
    ASSERT_EQ(GameManager::GameStage, GameStage::Lobby);
    // In the lobby the lesson listens for the change of stage, so the same count before and after
    // is taken on that event.
    const std::size_t stages = GameManager::OnChangeGameState.Count();
    world().Destroy(&Lesson());
    world().Step(kFrame);
    EXPECT_EQ(GameManager::OnChangeGameState.Count(), stages - 1);
}

}  // namespace
