// The board's storage window on the level canvas, played through the screen:
// the merge-all offer, drags inside the list and across its edge, taps that
// put a stored archer on the board, and a window shown twice.
#include "battle/merge/merger.h"
#include "battle/merge/merger_storage_window.h"
#include "battle/merge/save_load.h"
#include "content/testing/scripted_player.h"
#include "content/tests/fight_fixture.h"

namespace {

using namespace fight_testing;
using content::testing::ScriptedPlayer;
using Keldrath_Game::Merger;
using Keldrath_Game::SaveLoad;

// Level and nation of a stored archer, compared as whole lists so that a wrong order fails too.
struct Stored {
    int level;
    int nation;
    bool operator==(const Stored&) const = default;
};

constexpr int kViking = 3;

// One archer as the record spells it: Unit(1, 0, 2, 3) gives
// {"pos":{"x":1,"y":0},"level":2,"nation":3}. Stored archers are given position (0, 0) throughout
// these tests.
std::string Unit(int x, int y, int level, int nation) {
    return R"({"pos":{"x":)" + std::to_string(x) + R"(,"y":)" + std::to_string(y) + R"(},"level":)" +
           std::to_string(level) + R"(,"nation":)" + std::to_string(nation) + "}";
}

// Puts a comma before an entry only once there is text, so no comma leads or trails and an empty
// list gives a valid empty array.
std::string Units(const std::vector<std::string>& units) {
    std::string out;
    for (const auto& u : units) out += (out.empty() ? "" : ",") + u;
    return out;
}

// Two nations open (the storage button shows) and the storage lesson done.
std::string Record(const std::vector<std::string>& board, const std::vector<std::string>& storage) {
    return R"({"units":[)" + Units(board) + R"(],"storage":[)" + Units(storage) +
           R"(],"openedNationUnits":[0,3],"openNationTutor":[0,3],"isStorageTutorialComplete":true})";
}

// The finger helpers share at_ and are meant to be called as Press, MoveTo, Release: Press sets
// the start, MoveTo goes on from there, and Release lets go wherever the pointer is.
class StorageWindowTest : public FightTest {
protected:
    // Loads the level from the record and opens the window with its button.
    void Open(const std::string& record) {
        saves().SetPref(Prefs::Saves, record);
        world().scenes().LoadScene("Level 3");
        // Steps a frame before the wait, because tests that open several records may still have
        // StartWait standing from the level before.
        world().Step(kFrame);
        ASSERT_TRUE(StepUntil([] { return GameManager::GameStage == GameStage::StartWait && Merger::Instance; }, 300));
        world().StepSeconds(0.5f);
        ASSERT_TRUE(player().Tap(content::kStorageButtonName));
        world().StepSeconds(0.4f);  // it slides in
        ASSERT_TRUE(Window().IsShowed());
    }
    // Made anew for each call, so nothing of the player carries over between taps.
    ScriptedPlayer player() { return ScriptedPlayer(world()); }
    static Merger& Board() { return *Merger::Instance.get(); }
    static UI::MergerStorageWindow& Window() {
        return *GameManager::Canvas->transform()
                    .Find(content::kStorageWindowName)
                    ->gameObject()
                    .GetComponent<UI::MergerStorageWindow>();
    }
    // In storage order, which need not be the order the window shows.
    static std::vector<Stored> Storage() {
        std::vector<Stored> out;
        for (const auto& u : Board().unitStorage.Units()) out.push_back({u->level, static_cast<int>(u->nation)});
        return out;
    }
    static int Archers() { return Board().GetUnitsCount(); }
    // The shown item of that index, in the window's order (highest level first).
    static platform::Vector2 ItemAt(std::size_t i) {
        // Counts active items alone, passing over empty references and hidden entries. With a
        // hidden item, then A, then B, index 0 is A and index 1 is B.
        std::size_t shown = 0;
        for (const auto& ref : Window().items) {
            auto* item = ref.get();
            if (!item || !item->gameObject().activeSelf()) continue;
            if (shown++ == i) return platform::ui::ScreenCenter(*item->rect.get());
        }
        // This function returns a value, so ASSERT_ macros cannot be used here. It records a
        // failure and gives back the zero point, and the test goes on.
        ADD_FAILURE() << "no item " << i;
        return {};
    }
    // A point of the window's list where no item stands.
    static platform::Vector2 EmptyListSpace() {
        // The item's parent is the list. The point is that list's centre moved by a fixed offset,
        // whatever number of items shows.
        const auto& list =
            *Window().item.get()->transform().parent()->gameObject().GetComponent<platform::RectTransform>();
        return platform::ui::ScreenCenter(list) + platform::Vector2{400, -200};
    }
    // The finger: pressed and held past an item's selection time, moved over
    // a few frames, let go.
    void Press(platform::Vector2 at) {
        // The pointer is placed before it is pressed, so the press lands on the target and not
        // where the finger last was.
        world().input().SetPointer(at);
        world().input().PressPointer();
        at_ = at;
        world().StepSeconds(0.2f);
    }
    void MoveTo(platform::Vector2 to) {
        for (int i = 1; i <= 12; ++i) {
            // Twelve even steps from the old point to the new: i = 6 is halfway and i = 12 is the
            // target itself. The old point is replaced after the loop, as each step is measured
            // from it.
            world().input().SetPointer(at_ + (to - at_) * (static_cast<float>(i) / 12));
            world().Step(kFrame);
        }
        at_ = to;
        world().StepSeconds(0.1f);
    }
    void Release() {
        world().input().ReleasePointer();
        world().StepSeconds(0.3f);
    }
    void DragThrough(platform::Vector2 from, platform::Vector2 to) {
        Press(from);
        MoveTo(to);
        Release();
    }

    // Where Press or MoveTo last left the finger. Tests that set the pointer directly do not
    // update it.
    platform::Vector2 at_{};
};

// Checks both sides of the limit: 5 stored archers hide the button, 6 show it. The button exists
// in both cases, and its active state is what changes.
TEST_F(StorageWindowTest, MergeAllIsOfferedFromSixStoredArchers) {
    for (const int stored : {5, 6}) {
        Open(Record({Unit(0, 0, 1, 0)}, std::vector<std::string>(static_cast<std::size_t>(stored), Unit(0, 0, 1, 0))));
        platform::Transform* all = Window().transform().Find(content::kMergeAllName);
        ASSERT_NE(all, nullptr);
        EXPECT_EQ(all->gameObject().activeSelf(), stored > 5) << stored;
    }
}

TEST_F(StorageWindowTest, DragsInsideTheListAndAcrossItsEdge) {
    struct Row {
        const char* name;
        std::vector<std::string> board, storage;
        // The drag: from a stored item (index) or from the board's cell (0, 0).
        int fromItem;
        // The first three are one plain drag to a target. The last has steps of its own, with
        // checks while the finger is still down.
        enum To { OntoItem1, OntoItem0, EmptySpace, BoardAndBack } to;
        std::vector<Stored> stored;  // afterwards
        int archers;                 // on the board afterwards
        int listMerges;              // merges announced with the storage's zero position
    };
    // In the first row two stored level-2 archers become one of level 3, and the board keeps its
    // single archer. In the third the dragged archer leaves the board, from two archers to one,
    // and joins the storage after the level-4 one already there. In the fourth the board archer
    // and its stored equal become one stored level-3 archer, so the merge counts as the list's
    // own.
    const std::vector<Row> rows = {
        {"a stored archer onto its equal", {Unit(1, 0, 1, 0)}, {Unit(0, 0, 2, kViking), Unit(0, 0, 2, kViking)}, 0,
         Row::OntoItem1, {{3, kViking}}, 1, 1},
        {"a stored archer off the window and back", {Unit(1, 0, 1, 0)}, {Unit(0, 0, 2, kViking)}, 0,
         Row::BoardAndBack, {{2, kViking}}, 1, 0},
        {"a board archer onto empty list space", {Unit(0, 0, 2, kViking), Unit(1, 0, 1, 0)}, {Unit(0, 0, 4, 0)}, -1,
         Row::EmptySpace, {{4, 0}, {2, kViking}}, 1, 0},
        {"a board archer onto its stored equal", {Unit(0, 0, 2, kViking), Unit(1, 0, 1, 0)},
         {Unit(0, 0, 2, kViking)}, -1, Row::OntoItem0, {{3, kViking}}, 1, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Open(Record(row.board, row.storage));
        int listMerges = 0;
        // Added after Open, so it listens on the board of the level just loaded and counts this
        // row's merges.
        Board().OnNewUnitCreated.Add([&](const Merger::MergedUnit& made) {
            if (made.unitPos == platform::Vector3{}) ++listMerges;
        });
        // A negative index means the drag starts on the board, at cell (0, 0).
        const platform::Vector2 from = row.fromItem >= 0 ? ItemAt(static_cast<std::size_t>(row.fromItem))
                                                         : ScriptedPlayer::CellToScreen({0, 0}, 1);
        switch (row.to) {
            // The target is worked out before the press, while the items still stand in their
            // first places.
            case Row::OntoItem1: DragThrough(from, ItemAt(1)); break;
            case Row::OntoItem0: DragThrough(from, ItemAt(0)); break;
            case Row::EmptySpace: DragThrough(from, EmptyListSpace()); break;
            case Row::BoardAndBack:
                // Off the window an archer stands for the unit under the finger;
                // back over it the archer goes again.
                Press(from);
                // Cell (2, 1) is empty in this row, whose one board archer stands at (1, 0).
                MoveTo(ScriptedPlayer::CellToScreen({2, 1}, 1));
                EXPECT_NE(Board().SelectedUnit(), nullptr);
                // The archer held by the finger is not counted among the board's, so the count
                // stays 1 although SelectedUnit is set.
                EXPECT_EQ(Archers(), 1);
                MoveTo(from);
                EXPECT_EQ(Board().SelectedUnit(), nullptr);
                Release();
                break;
        }
        EXPECT_EQ(Board().SelectedUnit(), nullptr);
        EXPECT_EQ(Storage(), row.stored);
        EXPECT_EQ(Archers(), row.archers);
        EXPECT_EQ(listMerges, row.listMerges);
        // The record written holds the storage as the window left it.
        const auto written = SaveLoad::Parse(saves().GetString(Prefs::Saves));
        ASSERT_TRUE(written);
        // Compares the number of stored archers in the written record; their levels and nations
        // were checked in memory above.
        EXPECT_EQ(written->storage->size(), row.stored.size());
    }
}

// With a free cell the archer moves from storage to board; with a full board it stays stored. The
// purchase count must hold in both cases.
TEST_F(StorageWindowTest, ATapPutsTheStoredArcherOnAFreeCellWithoutCountingAPurchase) {
    struct Row {
        const char* name;
        std::vector<std::string> board;
        std::size_t stored;  // afterwards
    };
    // Three by two cells, so six archers. They are level 1 while the stored one is level 2, so it
    // has neither a free cell nor an equal to merge with.
    std::vector<std::string> full;
    for (int x = 0; x < 3; ++x)
        for (int z = 0; z < 2; ++z) full.push_back(Unit(x, z, 1, x % 2 == 0 ? 0 : kViking));
    const std::vector<Row> rows = {
        {"a free cell", {Unit(0, 0, 3, 0)}, 0},
        {"a full board", full, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Open(Record(row.board, {Unit(0, 0, 2, kViking)}));
        // Both are read after Open, so what loading does to them is not put down to the tap.
        const int bought = saves().GetInt(Prefs::BuyCount);
        const int archers = Archers();
        player().TapAt(ItemAt(0));
        world().StepSeconds(0.3f);
        EXPECT_EQ(Storage().size(), row.stored);
        // The free-cell row goes from 1 archer to 2, the full one stays at 6.
        EXPECT_EQ(Archers(), archers + (row.stored == 0 ? 1 : 0));
        EXPECT_EQ(saves().GetInt(Prefs::BuyCount), bought);
    }
}

TEST_F(StorageWindowTest, AHeldItemStartsNoDragWhileTheFingerIsFarFromIt) {
    Open(Record({Unit(0, 0, 1, 0)}, {Unit(0, 0, 2, kViking)}));
    const platform::Vector2 item = ItemAt(0);
    // The hold selects the item. The moves below go straight to the input and not through MoveTo,
    // whose small steps would bring the finger through the nearby points where a drag starts.
    Press(item);
    ASSERT_TRUE(Window().FirstUnit()->isSelected);
    // A jump of 300 along the list: still over the window, too far for a drag.
    world().input().SetPointer(item + platform::Vector2{300, 0});
    world().StepSeconds(0.2f);
    EXPECT_EQ(Window().DraggedUnit(), nullptr);
    // Distance holds the drag back but does not drop the selection, which is why coming closer can
    // still start it.
    EXPECT_TRUE(Window().FirstUnit()->isSelected);
    // Back within reach: the drag begins.
    world().input().SetPointer(item + platform::Vector2{40, 0});
    // 40 from the item's centre is near enough to start the drag, where 300 was not.
    world().StepSeconds(0.1f);
    EXPECT_NE(Window().DraggedUnit(), nullptr);
    Release();
    // Let go over the list, the archer stays in the storage unchanged.
    EXPECT_EQ(Storage(), (std::vector<Stored>{{2, kViking}}));
}

TEST_F(StorageWindowTest, ALongListScrollsAndAPressThatScrollsItPlacesNothing) {
    // Twenty archers make the list long enough to scroll, and index 10 is an item within it.
    Open(Record({Unit(0, 0, 1, 0)}, std::vector<std::string>(20, Unit(0, 0, 1, kViking))));
    const float before = Window().GetScrollValue();
    // Swept up the list before the item is selected: the list scrolls instead.
    const platform::Vector2 item = ItemAt(10);
    world().input().SetPointer(item);
    world().input().PressPointer();
    // A single frame between press and movement, where Press would hold for 0.2 s and select the
    // item, making this a drag and not a scroll.
    world().Step(kFrame);
    for (int i = 1; i <= 4; ++i) {
        // 75 further up on each frame, 300 in all after the fourth.
        world().input().SetPointer(item + platform::Vector2{0, 75.0f * static_cast<float>(i)});
        world().Step(kFrame);
    }
    world().StepSeconds(0.3f);
    // The size of the change is tested, not its direction.
    EXPECT_GT(std::abs(Window().GetScrollValue() - before), 0.15f);
    EXPECT_EQ(Window().DraggedUnit(), nullptr);
    Release();
    // Twenty still stored and one on the board: letting go after the scroll neither placed nor
    // lost an archer.
    EXPECT_EQ(Storage().size(), 20u);
    EXPECT_EQ(Archers(), 1);
}

TEST_F(StorageWindowTest, AWindowShownTwiceListensOnceAndLetsGoOfTheBoardWhenClosed) {
    // Does not use Open, because the listeners must be counted before the window is first shown.
    saves().SetPref(Prefs::Saves, Record({Unit(0, 0, 2, kViking), Unit(1, 0, 1, 0)}, {}));
    world().scenes().LoadScene("Level 3");
    ASSERT_TRUE(StepUntil([] { return GameManager::GameStage == GameStage::StartWait && Merger::Instance; }, 300));
    world().StepSeconds(0.5f);
    const std::size_t pickups = Board().PickupUnit.Count(), buys = Board().OnByUnit.Count();
    for (int shown = 0; shown < 2; ++shown) {
        // Shown a second time without being closed in between, the case in which a listener could
        // be added twice.
        Window().Show();
        world().StepSeconds(0.4f);
    }
    // One more than before the first showing, not two.
    EXPECT_EQ(Board().PickupUnit.Count(), pickups + 1);
    EXPECT_EQ(Board().OnByUnit.Count(), buys + 1);
    DragThrough(ScriptedPlayer::CellToScreen({0, 0}, 1), EmptyListSpace());
    // One drag stores the archer once, and the board goes from two archers to one.
    EXPECT_EQ(Storage(), (std::vector<Stored>{{2, kViking}}));
    EXPECT_EQ(Archers(), 1);
    ASSERT_TRUE(player().Tap(content::kStorageCloseName));
    world().StepSeconds(0.4f);
    EXPECT_FALSE(Window().IsShowed());
    // Closing takes off the listeners that showing added, so both counts are back where they began
    // and the board is in its normal mode.
    EXPECT_EQ(Board().PickupUnit.Count(), pickups);
    EXPECT_EQ(Board().OnByUnit.Count(), buys);
    EXPECT_EQ(Board().MergerMode(), Merger::EMergerMode::Normal);
}

}  // namespace
