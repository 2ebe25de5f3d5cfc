// The board record: its exact text, a restart rebuilding the board, empty
// boards, malformed texts and two runs from one seed.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "battle/tests/merge_fixture.h"
#include "framework/level_end/ui_manager.h"
#include "platform/io/files.h"

namespace merge_testing {
namespace {

constexpr const char* kGolden =
    R"({"units":[{"pos":{"x":1,"y":0},"level":2,"nation":3}],"storage":[{"pos":{"x":0,"y":0},"level":1,"nation":0}],)"
    R"("openedNationUnits":[0],"openNationTutor":[0],"isStorageTutorialComplete":false})";

TEST(SaveLoadText, GoldenTextRoundTrips) {
    SaveLoad::SaveData data;
    data.units.push_back({{1, 0}, 2, EUnitNation::Viking});
    data.storage->push_back(std::make_shared<SaveLoad::Unit>(SaveLoad::Unit{{5, 7}, 1, EUnitNation::NoNation}));
    // Storage entries are written with cell (0, 0).
    EXPECT_EQ(SaveLoad::ToJson(data), kGolden);
    auto back = SaveLoad::Parse(kGolden);
    ASSERT_TRUE(back);
    EXPECT_EQ(SaveLoad::ToJson(*back), kGolden);
}

TEST(SaveLoadText, MalformedTextsReadAsNoRecord) {
    for (const std::string& text : {
             std::string(""),
             std::string("NULL"),
             std::string("{"),
             std::string("[]"),
             std::string(R"({"units":[]})"),
             std::string(R"({"units":{},"storage":[],"openedNationUnits":[0],"openNationTutor":[0],)"
                         R"("isStorageTutorialComplete":false})"),
             std::string(R"({"units":[{"pos":{"x":"1","y":0},"level":2,"nation":3}],"storage":[],)"
                         R"("openedNationUnits":[0],"openNationTutor":[0],"isStorageTutorialComplete":false})"),
             std::string(R"({"units":[],"storage":[],"openedNationUnits":[0],"openNationTutor":[0],)"
                         R"("isStorageTutorialComplete":1})"),
         })
        EXPECT_EQ(SaveLoad::Parse(text), nullptr) << text;
    // Unknown nations are dropped from the nation lists.
    auto data = SaveLoad::Parse(R"({"units":[],"storage":[],"openedNationUnits":[0,3,42],"openNationTutor":[-1],)"
                                R"("isStorageTutorialComplete":true})");
    ASSERT_TRUE(data);
    EXPECT_EQ(*data->openedNationUnits, (SaveLoad::NationList{EUnitNation::NoNation, EUnitNation::Viking}));
    EXPECT_TRUE(data->openNationTutor->empty());
}

TEST(SaveLoadText, ArmyTextOrdersByNationThenLevel) {
    SaveLoad::SaveData data;
    data.units = {{{}, 3, EUnitNation::Viking}, {{}, 2, EUnitNation::NoNation}, {{}, 1, EUnitNation::NoNation},
                  {{}, 1, EUnitNation::France},  {{}, 4, EUnitNation::Barbarian}};
    data.storage->push_back(std::make_shared<SaveLoad::Unit>(SaveLoad::Unit{{}, 1, EUnitNation::Amazon}));
    EXPECT_EQ(SaveLoad::UnitsText(data.units) + ":" + SaveLoad::UnitsText(data.storage), "ar1_ar2_ba4_vi3_fr1:am1");
}

// A saved board stage outside the board's reads as the nearest one it has,
// with a warning, and is saved so: the largest integer once overflowed the
// next stage's number.
TEST_F(MergeTest, ASavedBoardStageOutsideTheBoardsReadsAsTheNearest) {
    for (const int saved : {2147483647, 99, -5}) {
        SCOPED_TRACE(saved);
        world().log().Clear();
        saves().SetPref(Prefs::MaxPit, saved);
        Start();
        ASSERT_FALSE(board().Pits().empty());
        const int want = saved < 0 ? 0 : static_cast<int>(board().Pits().size()) - 1;
        EXPECT_EQ(board().CurrentPit(), want);
        EXPECT_EQ(saves().GetInt(Prefs::MaxPit), want);
        EXPECT_TRUE(world().log().Contains("saved board stage " + std::to_string(saved)));
    }
}

// The level's screens drop the archer the board holds, as the board's own
// release does.
TEST_F(MergeTest, TheScreensDropTheHeldArcherThroughTheBoard) {
    Start();
    auto* unit = At({0, 0});
    ASSERT_NE(unit, nullptr);
    board().selectedUnit = unit;
    auto* screens = Template::Managers::UIManager::Instance.get();
    ASSERT_NE(screens, nullptr);
    screens->DropUnit();
    EXPECT_EQ(board().SelectedUnit(), nullptr);
}

TEST_F(MergeTest, RestartRebuildsBoardStorageNationsAndPit) {
    saves().SetPref(Prefs::MaxPit, 1);
    saves().SetPref(Prefs::Saves,
                    R"({"units":[{"pos":{"x":1,"y":0},"level":2,"nation":3},{"pos":{"x":3,"y":1},"level":2,"nation":0}],)"
                    R"("storage":[{"pos":{"x":0,"y":0},"level":4,"nation":3}],"openedNationUnits":[0,3],)"
                    R"("openNationTutor":[0],"isStorageTutorialComplete":true})");
    Start();
    EXPECT_EQ(board().CurrentPit(), 1);
    EXPECT_EQ(board().GetUnitsCount(), 2);
    ASSERT_NE(At({1, 0}), nullptr);
    EXPECT_EQ(At({1, 0})->nation, EUnitNation::Viking);
    EXPECT_EQ(At({0, 0}), nullptr);  // the scene's own archer went
    EXPECT_EQ(board().OpenedNationsCount(), 2);
    EXPECT_TRUE(board().IsNationOpened(EUnitNation::Viking));
    ASSERT_EQ(board().unitStorage.storeUnits->size(), 1u);
    // The record shares the board's storage list.
    EXPECT_EQ(SaveLoad::Instance->CurrentSaveData()->storage, board().unitStorage.storeUnits);
    // Two archers of one level raise the merge hint once.
    EXPECT_EQ(saves().GetInt(Prefs::MergeHint), 1);

    // A drop writes the same board back, keeping the loaded tutorial fields.
    board().unitStorage.storeUnits->front()->level = 5;
    player().Step(40);  // the rebuilt archers grow in
    player().DragCellToCell({1, 0}, {2, 0});
    player().Step(3);
    auto written = SaveLoad::Parse(SavedText());
    ASSERT_TRUE(written);
    ASSERT_EQ(written->units.size(), 2u);
    EXPECT_TRUE(written->isStorageTutorialComplete);
    EXPECT_EQ(written->storage->front()->level, 5);

    // And a restart rebuilds it again.
    Start();
    EXPECT_NE(At({2, 0}), nullptr);
    EXPECT_NE(At({3, 1}), nullptr);
    EXPECT_EQ(board().CurrentPit(), 1);
}

TEST_F(MergeTest, SecondArcherOnATakenCellGoesToTheStorage) {
    saves().SetPref(Prefs::Saves,
                    R"({"units":[{"pos":{"x":1,"y":0},"level":2,"nation":0},{"pos":{"x":1,"y":0},"level":3,"nation":0}],)"
                    R"("storage":[],"openedNationUnits":[0],"openNationTutor":[0],"isStorageTutorialComplete":false})");
    Start();
    EXPECT_EQ(board().GetUnitsCount(), 1);
    ASSERT_EQ(board().unitStorage.storeUnits->size(), 1u);
    EXPECT_EQ(board().unitStorage.storeUnits->front()->level, 3);
}

TEST_F(MergeTest, MalformedSaveKeepsTheScenesBoard) {
    saves().SetPref(Prefs::Saves, "{\"units\":[");
    Start();
    EXPECT_EQ(board().GetUnitsCount(), 3);
    EXPECT_EQ(SaveLoad::Instance->CurrentSaveData(), nullptr);
    EXPECT_EQ(board().OpenedNationsCount(), 1);
}

TEST_F(MergeTest, EmptyBoardIsWrittenOnlyWhileTheMergePhaseRuns) {
    Start();
    // Before anything changed nothing is written.
    EXPECT_EQ(SavedText(), "");
    ClearBoard();
    SaveLoad::Instance->Save();
    player().Step(2);
    auto record = SaveLoad::Parse(SavedText());
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->units.empty());
    // Once the fight switched the board off, and in the boss-mode save, an
    // empty board leaves the key alone.
    Place({0, 0}, 2);
    SaveLoad::Instance->Save();
    player().Step(2);
    const std::string withArcher = SavedText();
    ClearBoard();
    SaveLoad::Instance->SaveDisabled();
    EXPECT_EQ(SavedText(), withArcher);
    board().SetEnabled(false);
    SaveLoad::Instance->Save();
    player().Step(2);
    EXPECT_EQ(SavedText(), withArcher);
}

TEST_F(MergeTest, PauseWritesAtOnce) {
    Start();
    Place({1, 1}, 3);
    SaveLoad::Instance->OnApplicationPause(true);
    auto record = SaveLoad::Parse(SavedText());
    ASSERT_TRUE(record);
    EXPECT_EQ(record->units.size(), 4u);
}

// Two worlds from one seed buy and merge the same way and write the same record.
TEST(MergeDeterminism, TwoRunsFromOneSeedWriteTheSameSave) {
    const auto run = [](const std::string& dir) {
        platform::WorldOptions options;
        options.dataDir = dir;
        options.echoLog = false;
        options.seed = 7;
        platform::World world(options);
        content::RegisterGameContent(world);
        auto data = Template::Scriptable::GameDataObject::GetData();
        data->main.startByTap = false;
        data->main.saves->SetPref(Prefs::Points, 5000);
        data->main.saves->SetPref(Prefs::Saves, R"({"units":[],"storage":[],"openedNationUnits":[0,1,2,3],)"
                                                R"("openNationTutor":[0],"isStorageTutorialComplete":false})");
        content::testing::ScriptedPlayer player(world);
        world.scenes().LoadScene("Level 3");
        player.StepUntil([] { return SaveLoad::Instance && SaveLoad::Instance->IsLoaded(); }, 300);
        player.Step(3);
        for (int i = 0; i < 8; ++i) Merger::Instance->AddRandomUnit(false);
        player.Step(2);
        Merger::Instance->MergeAllUnits();
        player.Step(2);
        return data->main.saves->GetString(Prefs::Saves);
    };
    const auto base = std::filesystem::temp_directory_path() / ("keldrath_merge_seed_" + std::to_string(::getpid()));
    const std::string a = run((base / "a").string());
    const std::string b = run((base / "b").string());
    std::filesystem::remove_all(base);
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, b);
}

}  // namespace
}  // namespace merge_testing
