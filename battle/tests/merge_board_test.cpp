// The merge board played through the screen: buying, dragging, merging,
// the lessons of the first levels, merge-all and the extension offer.
#include <algorithm>
#include <vector>

#include <optional>

#include "battle/merge/board_cells.h"
#include "battle/merge/cost_list.h"
#include "battle/tests/merge_fixture.h"
#include "framework/config/skin_object.h"
#include "lobby/quests/quest_events_service.h"
#include "framework/camera/camera_follow.h"
#include "platform/input/input.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"

namespace merge_testing {
namespace {

// An empty save must still give the player something to merge: three archers side by side, and one
// nation opened.
TEST_F(MergeTest, FreshBoardHoldsLevelOneArchersOnTheFirstRow) {
    Start();
    ASSERT_EQ(board().GetUnitsCount(), 3);
    for (int x = 0; x < 3; ++x) {
        ASSERT_NE(At({x, 0}), nullptr) << x;
        EXPECT_EQ(At({x, 0})->level, 1);
    }
    EXPECT_EQ(board().OpenedNationsCount(), 1);
}

// An empty list falls back to 100 for each buy. Past the end of a list its last price stays, so
// {50, 80} charges 50, 80 and 80.
struct PriceCase {
    std::vector<std::int32_t> list;
    int coins;
    std::vector<int> expectedPrices;  // paid by successive buys
};

TEST_F(MergeTest, PricesFollowTheListAndTheBuyCount) {
    const std::vector<PriceCase> cases = {
        {{}, 1000, {100, 100}},
        {{50, 80}, 1000, {50, 80, 80}},
        {{50, 80}, 50, {50}},  // coins exactly the price
    };
    for (const auto& c : cases) {
        // The price depends on the number of buys and the board on its save, so both are cleared
        // before the board is started again for a case.
        saves().SetPref(Prefs::BuyCount, 0);
        saves().SetPref(Prefs::Points, c.coins);
        saves().SetPref(Prefs::Saves, "");
        Start();
        // Set after Start, since the cost list belongs to the board just started.
        board().GetCostList()->cost = c.list;
        int coins = c.coins;
        for (int price : c.expectedPrices) {
            const int before = board().GetUnitsCount();
            board().AddRandomUnit(false);
            coins -= price;
            EXPECT_EQ(saves().GetInt(Prefs::Points), coins);
            EXPECT_EQ(board().GetUnitsCount(), before + 1);
        }
        // Short of coins: nothing bought, nothing taken.
        const int units = board().GetUnitsCount();
        const int bought = saves().GetInt(Prefs::BuyCount);
        // With no coins even the cheapest price is out of reach; the refused buy must not move the
        // buy count either, or the next price would rise for nothing.
        saves().SetPref(Prefs::Points, 0);
        board().AddRandomUnit(false);
        EXPECT_EQ(board().GetUnitsCount(), units);
        EXPECT_EQ(saves().GetInt(Prefs::BuyCount), bought);
    }
}

// A damaged count must not index before the start of the list: -3 reads entry 0.
TEST_F(MergeTest, NegativeBuyCountReadsTheFirstPrice) {
    Start();
    board().GetCostList()->cost = {50, 80};
    saves().SetPref(Prefs::BuyCount, -3);
    EXPECT_EQ(board().GetCostList()->GetCost(), 50);
}

// One board goes through the four outcomes of a drop in turn, each starting from where the last
// one left the archers.
TEST_F(MergeTest, DragsMergeMoveReturnAndClampThroughTheScreen) {
    Start();
    ClearBoard();
    Place({0, 0}, 1);
    Place({1, 0}, 1);
    Place({2, 0}, 2);
    int merges = 0;
    board().OnMerge.Add([&] { ++merges; });
    std::vector<Merger::MergedUnit> created;
    board().OnNewUnitCreated.Add([&](Merger::MergedUnit u) { created.push_back(u); });

    // Merge: two level-1 archers become one level-2 archer on the target's cell.
    ASSERT_TRUE(player().DragCellToCell({0, 0}, {1, 0}));
    player().Step(2);
    ASSERT_NE(At({1, 0}), nullptr);
    EXPECT_EQ(At({1, 0})->level, 2);
    EXPECT_EQ(At({0, 0}), nullptr);
    EXPECT_EQ(board().GetUnitsCount(), 2);
    EXPECT_EQ(saves().GetInt(Prefs::MergeCount), 1);
    // A merge reports a single new unit, the level-2 archer, and not the two it was made from.
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0].level, 2);
    EXPECT_EQ(merges, 1);
    player().Step(40);  // the new archer grows in

    // Move to a free cell.
    bool picked = false;
    board().PickupUnit.Add([&] { picked = true; });
    player().DragCellToCell({1, 0}, {0, 1});
    player().Step(20);
    EXPECT_TRUE(picked);
    ASSERT_NE(At({0, 1}), nullptr);
    EXPECT_EQ(At({1, 0}), nullptr);

    // Return: dropped on an archer of another level it goes back.
    Place({1, 1}, 3);
    player().DragCellToCell({0, 1}, {1, 1});
    player().Step(20);
    ASSERT_NE(At({0, 1}), nullptr);
    EXPECT_EQ(At({0, 1})->level, 2);
    EXPECT_EQ(At({1, 1})->level, 3);
    // OnMerge is raised for the move and the return too, not just for a merge: one of each makes
    // 3.
    EXPECT_EQ(merges, 3);

    // A drop past the pit's edge lands on the nearest cell inside it.
    player().DragCellToCell({0, 1}, {6, 1});
    player().Step(20);
    EXPECT_NE(At({2, 1}), nullptr);
    EXPECT_EQ(board().SelectedUnit(), nullptr);
    // Every drop saved the board a frame later.
    EXPECT_NE(SavedText().find("\"level\":3"), std::string::npos);
}

// 2.5 goes down to 2 and 1.5 up to 2. 3.5 rounds to 4 and is then clamped to the pit's last
// column, 3.
TEST_F(MergeTest, NearestCellRoundsHalvesToEven) {
    Start();
    board().NextPit();  // x runs 0..3
    struct Case {
        float x;
        int cell;
    };
    for (const Case& c : {Case{2.5f, 2}, Case{3.5f, 3}, Case{1.5f, 2}, Case{0.5f, 0}}) {
        board().currentUnitPos = {c.x, 0, 0};
        EXPECT_EQ(board().GetRoundedPos().x, c.cell) << c.x;
    }
    // Unclamped rounding goes to the even neighbour too.
    board().pits[1].XSize = {0, 10};
    board().currentUnitPos = {3.5f, 0, 0};
    EXPECT_EQ(board().GetRoundedPos().x, 4);
}

// With the bounds {3, 1} the lower one is tested first: 0 and 2 lie below 3 and become 3, while 5
// passes it and is cut to the upper bound, 1.
TEST_F(MergeTest, ReversedBoundsClampToTheLowerBoundFirst) {
    Start();
    board().pits[0].XSize = {3, 1};
    for (float x : {0.0f, 2.0f, 5.0f}) {
        board().currentUnitPos = {x, 0, 0};
        EXPECT_EQ(board().GetPos().x, x < 3 ? 3.0f : 1.0f) << x;
    }
}

// The limit is strict: a hold of exactly 0.05 s picks nothing up. The slower player steps frames
// of 0.025 s, so the limit falls on a whole frame.
TEST_F(MergeTest, PickUpNeedsMoreThanFiftyMilliseconds) {
    content::testing::ScriptedPlayer slow(world(), 0.025f);
    Start();
    // Gives the fresh archers time to grow in before one is pressed.
    player().Step(40);
    platform::Input& input = world().input();
    input.SetPointer(content::testing::ScriptedPlayer::CellToScreen({0, 0}));
    input.PressPointer();
    slow.Step(2);  // the first held frame counts 0.025 s, the second 0.05 s
    EXPECT_EQ(board().SelectedUnit(), nullptr);
    EXPECT_FLOAT_EQ(board().pickupTime, 0.05f);
    // The third frame brings the hold to 0.075 s, past the limit.
    slow.Step();
    EXPECT_NE(board().SelectedUnit(), nullptr);
    input.ReleasePointer();
    slow.Step(2);
    EXPECT_EQ(board().SelectedUnit(), nullptr);
}

// The board is started twice with an empty save, and the difference between the runs is the
// TutorEnd mark.
TEST_F(MergeTest, TheFirstLevelSwitchesTheBoardOffUntilTheLessonsEnd) {
    Start("Level 1");
    EXPECT_FALSE(board().enabled());
    saves().SetPref(Prefs::TutorEnd, true);
    saves().SetPref(Prefs::Saves, "");
    Start("Level 1");
    EXPECT_TRUE(board().enabled());
}

// While the lessons run, a bought archer goes to the first cell and a drop on a free cell is
// undone. The same drag is made again after the lessons to show that the mark alone makes the
// difference.
TEST_F(MergeTest, SecondLevelLessonPlacesOnTheFirstCellAndReturnsDrops) {
    saves().SetPref(Prefs::CompletedLevels, 2);
    saves().SetPref(Prefs::Points, 1000);
    Start("Level 2");
    // The merge lesson skips itself for the fresh board's three archers and
    // marks the lessons done; the board's own rule while they run is tested here.
    saves().SetPref(Prefs::TutorEnd, false);
    // Emptied so that the buy has the whole board to choose from and the first cell is the
    // lesson's choice.
    ClearBoard();
    board().AddRandomUnit(false);
    ASSERT_NE(At({0, 0}), nullptr);
    player().Step(40);  // it grows in
    int merges = 0;
    board().OnMerge.Add([&] { ++merges; });
    Place({2, 1}, 2);
    bool picked = false;
    board().PickupUnit.Add([&] { picked = true; });
    player().DragCellToCell({0, 0}, {1, 1});
    player().Step(20);
    EXPECT_TRUE(picked);
    EXPECT_NE(At({0, 0}), nullptr);
    EXPECT_EQ(At({1, 1}), nullptr);
    // The undone drop raises no OnMerge, unlike an ordinary return.
    EXPECT_EQ(merges, 0);
    // After the lessons the same drop moves the archer.
    saves().SetPref(Prefs::TutorEnd, true);
    player().DragCellToCell({0, 0}, {1, 1});
    player().Step(20);
    EXPECT_NE(At({1, 1}), nullptr);
    EXPECT_EQ(merges, 1);
}

TEST_F(MergeTest, MergeAllMergesUpwardAcrossBoardAndStorage) {
    Start();
    struct Case {
        std::vector<int> board;    // levels of NoNation archers
        std::vector<int> storage;  // levels of NoNation units
        std::vector<int> expectBoard;
        std::vector<int> expectStorage;
    };
    // Four level-1 archers make two of level 2 and those one of level 3. A pair split between
    // board and storage leaves its result on the board, while a pair within the storage stays
    // there: {1, 1, 2} becomes {2, 2} and then {3}.
    const std::vector<Case> cases = {
        {{1, 1, 1, 1}, {}, {3}, {}},
        {{10, 10}, {}, {10, 10}, {}},  // no next level
        {{2}, {2}, {3}, {}},
        {{}, {1, 1, 2}, {}, {3}},
    };
    for (const auto& c : cases) {
        ClearBoard();
        board().unitStorage.storeUnits->clear();
        int x = 0;
        // Fills rows of three: the fourth archer, x = 3, goes to {0, 1}.
        for (int level : c.board) Place({x % 3, x / 3}, level), ++x;
        for (int level : c.storage)
            board().unitStorage.storeUnits->push_back(std::make_shared<SaveLoad::Unit>(SaveLoad::Unit{{}, level, {}}));
        board().MergeAllUnits();
        player().Step(2);
        std::vector<int> onBoard;
        for (const auto& u : board().unitPoses)
            if (u) onBoard.push_back(u->level);
        std::vector<int> stored;
        for (const auto& s : *board().unitStorage.storeUnits) stored.push_back(s->level);
        // The cell a merged archer ends on is not the point here, so the levels are sorted before
        // they are compared.
        std::sort(onBoard.begin(), onBoard.end());
        EXPECT_EQ(onBoard, c.expectBoard);
        EXPECT_EQ(stored, c.expectStorage);
        EXPECT_EQ(board().SelectedUnit(), nullptr);
    }
}

// The level needed for the offer rises with the pit: 5 brings it on the first, where 4 does not,
// and 6 on the second, where the 4 and 5 already standing do not.
TEST_F(MergeTest, ExtensionOfferTurnsOnWithHighArchersAndOffAtTheNextPit) {
    Start();
    ClearBoard();
    int changes = 0;
    board().buyButtonActiveChanged.Add([&] { ++changes; });
    Place({1, 0}, 4);
    EXPECT_FALSE(board().BuyButtonActive());
    Place({2, 0}, 5);
    EXPECT_TRUE(board().BuyButtonActive());
    board().NextPit();
    EXPECT_EQ(board().CurrentPit(), 1);
    EXPECT_EQ(saves().GetInt(Prefs::MaxPit), 1);
    EXPECT_FALSE(board().BuyButtonActive());
    Place({3, 0}, 6);
    EXPECT_TRUE(board().BuyButtonActive());
    board().NextPit();
    // The last pit: no offer and no stage past it.
    Place({3, 2}, 7);
    EXPECT_FALSE(board().BuyButtonActive());
    // A further call on the last pit must leave the board at pit 2.
    board().NextPit();
    EXPECT_EQ(board().CurrentPit(), 2);
    // On, off, on and off again makes at least four changes.
    EXPECT_GE(changes, 4);
}

// The drawn cells follow the board: one tile a cell of the current stage,
// taken where an archer stands, and none once the fight has the board.
TEST_F(MergeTest, CellTilesFollowTheStageTheArchersAndTheFight) {
    Start();
    ClearBoard();
    Place({1, 1}, 2);
    player().Step(1);
    const auto* cells = world().FindObjectOfType<Keldrath_Game::BoardCells>();
    ASSERT_NE(cells, nullptr);
    // Empty when the cell has no tile, so a missing tile cannot be mistaken for one of some
    // colour.
    const auto shown = [&](int x, int z) -> std::optional<platform::Color> {
        const platform::Renderer* tile = cells->TileAt(x, z);
        if (!tile) return std::nullopt;
        return tile->ShownColor();
    };
    ASSERT_TRUE(shown(1, 1) && shown(0, 0));
    EXPECT_NE(*shown(1, 1), *shown(0, 0));
    // Kept from the first stage, to check that the next one uses the same two colours.
    const platform::Color taken = *shown(1, 1), free = *shown(0, 0);
    EXPECT_FALSE(shown(3, 0)) << "past the first stage";
    board().NextPit();
    player().Step(1);
    // The second stage adds the column x 3. The archer has kept its cell through the change, so
    // (1, 1) alone may look taken.
    for (int x = 0; x <= 3; ++x)
        for (int z = 0; z <= 1; ++z) {
            ASSERT_TRUE(shown(x, z)) << x << "," << z;
            EXPECT_EQ(*shown(x, z), x == 1 && z == 1 ? taken : free) << x << "," << z;
        }
    // A disabled board is what the tiles see when the fight takes over.
    board().SetEnabled(false);
    player().Step(1);
    EXPECT_FALSE(shown(1, 1));
    board().SetEnabled(true);
    player().Step(1);
    EXPECT_TRUE(shown(1, 1));
}

// What a merge shows goes once it is done: the flash is one short burst and
// the marker under the held archer fades out after the drop.
TEST_F(MergeTest, TheMergeFlashAndTheMarkerGoOnceTheDropIsDone) {
    Start();
    ClearBoard();
    Place({0, 0}, 1);
    Place({1, 0}, 1);
    ASSERT_TRUE(player().DragCellToCell({0, 0}, {1, 0}));
    ASSERT_NE(At({1, 0}), nullptr);
    ASSERT_EQ(At({1, 0})->level, 2);
    const platform::ParticleSystem& flash = *board().particles;
    // Alive right after the drop, so the checks further down cannot pass on a flash that was never
    // played.
    EXPECT_TRUE(flash.IsAlive());
    player().Step(90);
    EXPECT_FALSE(flash.IsAlive());
    EXPECT_EQ(flash.particleCount(), 0);
    // The marker fades and is not switched off, so a small rest of alpha is allowed.
    EXPECT_LT(board().cellSelect->ShownColor().a, 0.02f);
}

// Both cases start with as many archers as there are cells. In one they fill the pit and the
// purchase is stored; in the other one stands outside it and a cell is free, so room has to be
// judged by the cells and not by the number of archers.
TEST_F(MergeTest, PurchasesGoToAFreeCellElseToTheStorage) {
    struct Case {
        bool outsider;  // one archer stands outside the pit instead of on its last cell
        bool toStorage;
    };
    for (const Case& c : {Case{false, true}, Case{true, false}}) {
        saves().SetPref(Prefs::Points, 100000);
        saves().SetPref(Prefs::Saves, "");
        Start();
        ClearBoard();
        const std::vector<Vector2Int> cells = board().Cells();
        // Leaves the last cell open; the next line fills it or puts the archer at {9, 9} instead.
        for (std::size_t i = 0; i + 1 < cells.size(); ++i) Place(cells[i], 1);
        Place(c.outsider ? Vector2Int{9, 9} : cells.back(), 1);
        int stored = 0;
        board().OnAddToStorage.Add([&] { ++stored; });
        const int coins = saves().GetInt(Prefs::Points);
        // Read before the buy, because buying raises the count that the next price depends on.
        const int price = board().GetCostList()->GetCost();
        board().AddRandomUnit(false);
        EXPECT_EQ(stored, c.toStorage ? 1 : 0);
        EXPECT_EQ(board().unitStorage.storeUnits->size(), c.toStorage ? 1u : 0u);
        EXPECT_EQ(board().GetUnitsCount(), static_cast<int>(cells.size()) + (c.toStorage ? 0 : 1));
        EXPECT_EQ(saves().GetInt(Prefs::Points), coins - price);
    }
}

// A closed nation is passed over however heavy it is, and its weight is left as it was. Among
// opened ones the drawn nation falls to minimalWeight, 0.2, and the other gains weightPlus, 1 +
// 0.3 = 1.3, so a nation becomes likelier the longer it is missed.
TEST_F(MergeTest, NationDrawPicksOnlyOpenedNations) {
    Start();
    Merger::UnitRandomer::weights = {{EUnitNation::Viking, 5}, {EUnitNation::NoNation, 1}};
    Merger::UnitRandomer r;
    r.minimalWeight = 0.2f;
    r.weightPlus = 0.3f;
    for (int i = 0; i < 10; ++i) EXPECT_EQ(r.GetUnitByWeight({EUnitNation::NoNation}), EUnitNation::NoNation);
    EXPECT_FLOAT_EQ(Merger::UnitRandomer::weights[0].weight, 5);

    Merger::UnitRandomer::weights = {{EUnitNation::NoNation, 1}, {EUnitNation::Viking, 1}};
    const EUnitNation first = r.GetUnitByWeight({EUnitNation::NoNation, EUnitNation::Viking});
    const auto& w = Merger::UnitRandomer::weights;
    // The draw is random, so the expected weights are looked up by which nation came out.
    EXPECT_FLOAT_EQ(w[first == EUnitNation::NoNation ? 0 : 1].weight, 0.2f);
    EXPECT_FLOAT_EQ(w[first == EUnitNation::NoNation ? 1 : 0].weight, 1.3f);
}

TEST_F(MergeTest, SecondInitRebuildsNationsAndAddsTheCameraOffsetOnce) {
    Start();
    auto* follow = Template::CameraFollow::Instance.get();
    ASSERT_NE(follow, nullptr);
    const platform::Vector3 before = follow->cameras.front().pos;
    // Set after the first Init, so a second adding of the offset would move the camera by 1 along
    // x.
    board().pits[0].cameraOffcet = {1, 0, 0};
    const int nations = board().OpenedNationsCount();
    board().Init();
    EXPECT_EQ(board().OpenedNationsCount(), nations);
    EXPECT_EQ(follow->cameras.front().pos, before);
}

TEST_F(MergeTest, ArmyPowerCountsStorageByTemplateAndLeavesTheHeldArcherOut) {
    Start();
    ClearBoard();
    Place({0, 0}, 1);
    Place({1, 0}, 2);
    board().unitStorage.storeUnits->push_back(std::make_shared<SaveLoad::Unit>(SaveLoad::Unit{{}, 3, {}}));
    const int full = board().GetArmyPower();
    // Levels 1, 2 and 3 are worth 10, 22 and 46; the stored unit counts in full like those on the
    // board.
    EXPECT_EQ(full, 10 + 22 + 46);
    platform::Input& input = world().input();
    input.SetPointer(content::testing::ScriptedPlayer::CellToScreen({1, 0}));
    input.PressPointer();
    // Six frames hold the pointer past the pick-up limit.
    player().Step(6);
    ASSERT_NE(board().SelectedUnit(), nullptr);
    // The held level-2 archer is left out: 78 - 22 = 56.
    EXPECT_EQ(board().GetArmyPower(), 10 + 46);
    input.ReleasePointer();
    player().Step(2);
}

// UpdatePits has to work from the positions first found, not from the ones it set, or the stage
// would drift with every call.
TEST_F(MergeTest, ASkinsStageLayoutDoesNotAddUpWhenAppliedAgain) {
    Start();
    Keldrath_Game::Scriptable::SkinObject skin;
    skin.podiums.offcets = {{0.5f, 0, 0}, {0.5f, 0, 0}};
    skin.podiums.personsOffcet = {{0, 0, 0.25f}, {0, 0, 0.25f}};
    platform::GameObject& podium = world().CreateObject("Podium");
    podium.transform().SetLocalPosition({1, 2, 3});
    const int pit = board().CurrentPit();
    board().SetPitActiveObject(pit, &podium);
    // The layout moves the persons' parent where there is one, else the persons themselves.
    platform::Transform* root = board().GetPersons()->parent() ? board().GetPersons()->parent() : board().GetPersons();
    const platform::Vector3 rootStart = root->localPosition();
    for (int i = 0; i < 3; ++i) board().UpdatePits(&skin);
    // Three calls add 0.5 once: x goes from 1 to 1.5 and not to 2.5.
    EXPECT_EQ(podium.transform().localPosition(), (platform::Vector3{1.5f, 2, 3}));
    // On the root x is set to the offset's own 0, y is kept and z moves on by 0.25.
    EXPECT_EQ(root->localPosition(), (platform::Vector3{0, rootStart.y, rootStart.z + 0.25f}));
    // A podium put in its place is laid out from where it stands.
    platform::GameObject& other = world().CreateObject("Podium 2");
    board().SetPitActiveObject(pit, &other);
    board().UpdatePits(&skin);
    board().UpdatePits(&skin);
    // The new podium starts at the origin, so it ends at 0.5; the start position of the first
    // podium must not carry over to it.
    EXPECT_EQ(other.transform().localPosition(), (platform::Vector3{0.5f, 0, 0}));
}

}  // namespace
}  // namespace merge_testing
