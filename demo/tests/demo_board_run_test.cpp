// The demo player on a full board in the real game: it merges, takes archers
// out of the storage until no cell is left, has the board extended and fills
// the larger board before the fight.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "battle/merge/save_load.h"
#include "content/game_content.h"
#include "demo/demo_run.h"
#include "framework/config/game_data_object.h"
#include "framework/save/abstract_saves_data_object.h"

namespace {

using demo::LevelReport;

constexpr std::int64_t kClock = 639'028'656'000'000'000;  // 2026-01-01 12:00:00 UTC

// Six archers on the six cells of the first stage: two level-4 archers that
// make the level-5 archer the extension is offered for, and three stored
// archers that fit only on a larger board. Two nations are open, so a
// purchase on a full board goes to the storage.
constexpr const char* kFullBoard =
    R"({"units":[{"pos":{"x":0,"y":0},"level":4,"nation":0},{"pos":{"x":1,"y":0},"level":4,"nation":0},)"
    R"({"pos":{"x":2,"y":0},"level":1,"nation":1},{"pos":{"x":0,"y":1},"level":2,"nation":1},)"
    R"({"pos":{"x":1,"y":1},"level":3,"nation":0},{"pos":{"x":2,"y":1},"level":2,"nation":0}],)"
    R"("storage":[{"pos":{"x":0,"y":0},"level":1,"nation":0},{"pos":{"x":0,"y":0},"level":2,"nation":1},)"
    R"({"pos":{"x":0,"y":0},"level":3,"nation":1}],)"
    R"("openedNationUnits":[0,1],"openNationTutor":[0,1],"isStorageTutorialComplete":true})";

TEST(DemoBoardRunTest, FillsTheBoardThroughTheStorageAndBuysTheExtension) {
    demo::RunOptions o;
    o.dataDir = std::filesystem::temp_directory_path() / ("keldrath_demo_board_" + std::to_string(::getpid()));
    std::filesystem::remove_all(o.dataDir);
    o.quiet = true;
    o.out = nullptr;
    o.seed = 1;
    o.clockStart = kClock;
    o.levels = 1;
    o.bootScene = content::kBootScene;
    o.registerContent = [](platform::World& world) {
        content::RegisterGameContent(world);
        auto& saves = *Template::Scriptable::GameDataObject::GetData()->main.saves;
        saves.SetPref(Prefs::TutorEnd, true);
        saves.SetPref(Prefs::Points, 5000);
        saves.SetPref(Prefs::Saves, std::string(kFullBoard));
        return content::PlayableLevelCount(world);
    };
    int maxPit = -1;
    std::string board;
    o.afterLevel = [&](const LevelReport&, platform::World&) {
        auto& saves = *Template::Scriptable::GameDataObject::GetData()->main.saves;
        maxPit = saves.GetInt(Prefs::MaxPit);
        board = saves.GetString(Prefs::Saves);
    };
    const demo::RunResult r = demo::Run(o);
    std::filesystem::remove_all(o.dataDir);
    ASSERT_EQ(r.exitCode, 0) << r.error;
    ASSERT_EQ(r.levels.size(), 1u);
    const LevelReport& level = r.levels[0];
    EXPECT_EQ(level.result, LevelReport::Result::Won);
    EXPECT_EQ(maxPit, 1);  // the extension was bought
    const auto record = Keldrath_Game::SaveLoad::Parse(board);
    ASSERT_TRUE(record);
    // The second stage's eight cells all hold an archer when the fight starts.
    EXPECT_EQ(level.army, 8);
    EXPECT_EQ(record->units.size(), 8u);
    EXPECT_GE(level.merged, 1);
    // The stored archers came out onto the larger board.
    EXPECT_LT(record->storage->size(), 3u);
}

}  // namespace
