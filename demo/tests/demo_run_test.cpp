// Headless runs of the real game: the first levels played through the screen
// with a restart of the executable in the middle of one, and a recording
// replayed ending in the state of the run that made it. The rounds of a soak
// run play a stand-in of three levels.
#include <fstream>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "content/game_content.h"
#include "demo/demo_run.h"
#include "demo/state_hash.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/world.h"
#include "platform/io/files.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace {

using demo::LevelReport;
using demo::RunOptions;
using demo::RunResult;
using Result = LevelReport::Result;

constexpr std::int64_t kClock = 639'028'656'000'000'000;  // 2026-01-01 12:00:00 UTC

class DemoRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("keldrath_demo_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    RunOptions Options(const std::string& data) const {
        RunOptions o;
        o.dataDir = dir_ / data;
        o.quiet = true;
        o.out = nullptr;
        o.seed = 1;
        o.clockStart = kClock;
        o.bootScene = content::kBootScene;
        o.registerContent = [](platform::World& world) {
            content::RegisterGameContent(world);
            return content::PlayableLevelCount(world);
        };
        return o;
    }

    std::filesystem::path dir_;
};

TEST_F(DemoRunTest, ThreeLevelsFromANewSaveWithARestartInTheMiddleOfTheSecond) {
    RunOptions first = Options("save");
    first.stopWhen = [](const demo::DemoPlayer& p) { return p.level().level == 2 && p.level().volleys >= 1; };
    const RunResult a = demo::Run(first);
    ASSERT_EQ(a.exitCode, 0);
    ASSERT_EQ(a.levels.size(), 2u);
    EXPECT_EQ(a.levels[0].level, 1);
    EXPECT_EQ(a.levels[0].result, Result::Won);
    EXPECT_GT(a.levels[0].coinsAfter, a.levels[0].coinsBefore);  // the win paid
    EXPECT_GE(a.levels[0].volleys, 1);
    const LevelReport& cut = a.levels[1];
    EXPECT_EQ(cut.level, 2);
    EXPECT_EQ(cut.result, Result::Unfinished);

    // The executable starts again on the same data folder: level 2 again, with
    // the coins and the board it had.
    RunOptions second = Options("save");
    // The board the first run left is the one saved (the board's record, key 4).
    std::size_t savedArchers = 0;
    {
        std::ifstream f((dir_ / "save" / "Save.json").string());
        const auto save = nlohmann::json::parse(f);
        std::string board;
        for (std::size_t i = 0; i < save["prefsValue"].size(); ++i)
            if (save["prefsValue"][i] == 4) board = save["prefsData"][i]["strVal"].get<std::string>();
        for (std::size_t at = board.find("\"level\""); at != std::string::npos; at = board.find("\"level\"", at + 1))
            ++savedArchers;
    }
    EXPECT_EQ(savedArchers, static_cast<std::size_t>(cut.army));
    second.levels = 2;
    const RunResult b = demo::Run(second);
    ASSERT_EQ(b.exitCode, 0);
    ASSERT_EQ(b.levels.size(), 2u);
    EXPECT_EQ(b.levels[0].level, 2);
    EXPECT_EQ(b.levels[0].result, Result::Won);
    EXPECT_EQ(b.levels[0].coinsBefore, cut.coinsAfter);
    EXPECT_EQ(b.levels[1].level, 3);
    EXPECT_EQ(b.levels[1].result, Result::Won);
}

TEST_F(DemoRunTest, AReplayEndsInTheStateOfTheRunThatRecordedIt) {
    // Long enough for the boot, the merge phase and the first turns of the fight.
    RunOptions play = Options("play");
    play.seconds = 25;
    play.recordPath = (dir_ / "run.jsonl").string();
    const RunResult a = demo::Run(play);
    ASSERT_EQ(a.exitCode, 0);

    const auto text = platform::Files(dir_, dir_).ReadText((dir_ / "run.jsonl").string());
    ASSERT_TRUE(text);
    std::string error;
    RunOptions again = Options("replay");
    again.mode = RunOptions::Mode::Replay;
    again.replay = demo::Recording::Parse(*text, error);
    ASSERT_TRUE(again.replay) << error;
    EXPECT_FALSE(again.replay->header.save);  // recorded from a new save
    const RunResult b = demo::Run(again);
    ASSERT_EQ(b.exitCode, 0);
    EXPECT_EQ(b.frames, a.frames);
    EXPECT_EQ(demo::HashText(b.stateHash), demo::HashText(a.stateHash));
    EXPECT_EQ(b.save, a.save);
    EXPECT_FALSE(again.replay->events.empty());
}

// Three levels as small as a round needs: the start button brings the level's
// end screen at once, and the second level is always lost.
int RegisterThreeLevels(platform::World& world) {
    world.scenes().Register("Levels", [](platform::Scene&) {
        auto& root = *platform::ui::CreateCanvas("Canvas").GetComponent<platform::RectTransform>();
        auto add = [&](const std::string& name, const std::string& parent, platform::Vector2 at, bool button) {
            auto& holder = platform::ui::CreateRect(parent, root, {}, {1080, 1920});
            auto& rect = platform::ui::CreateRect(name, holder, at, {300, 100});
            if (!button) {
                rect.gameObject().AddComponent<platform::Text>();
                return &rect.gameObject();
            }
            rect.gameObject().AddComponent<platform::Image>();
            rect.gameObject().AddComponent<platform::Button>();
            return &rect.gameObject();
        };
        platform::GameObject* label = add("LevelText", "Top", {0, 800}, false);
        platform::GameObject* start = add("StartButton", "Board", {0, -600}, true);
        platform::GameObject* next = add("NextButton", "WinScreen", {0, 0}, true);
        platform::GameObject* restart = add("RestartButton", "LoseScreen", {0, 0}, true);
        auto level = std::make_shared<int>(1);
        auto show = [=] {
            label->GetComponent<platform::Text>()->SetText("Level " + std::to_string(*level));
        };
        show();
        next->SetActive(false);
        restart->SetActive(false);
        start->GetComponent<platform::Button>()->onClick.AddListener([=] {
            start->SetActive(false);
            (*level == 2 ? restart : next)->SetActive(true);
        });
        next->GetComponent<platform::Button>()->onClick.AddListener([=] {
            next->SetActive(false);
            *level = *level % 3 + 1;
            show();
            start->SetActive(true);
        });
        restart->GetComponent<platform::Button>()->onClick.AddListener([=] {
            restart->SetActive(false);
            start->SetActive(true);
        });
    });
    return 3;
}

// A level lost three times in a row starts a new save; that round must win
// every level again before the next one starts (its first levels were played
// twice when the wins of the round before still counted).
TEST_F(DemoRunTest, ARoundEndedByThreeLossesLeavesItsWinsBehind) {
    RunOptions o = Options("rounds");
    o.bootScene = "Levels";
    o.registerContent = RegisterThreeLevels;
    o.restartWhenDone = true;
    o.levels = 10;
    const RunResult r = demo::Run(o);
    ASSERT_EQ(r.exitCode, 0) << r.error << r.lastScreen.Describe();
    std::vector<long> levels;
    for (const LevelReport& l : r.levels) levels.push_back(l.level);
    EXPECT_EQ(levels, (std::vector<long>{1, 2, 2, 2, 1, 2, 2, 2, 1, 2}));
}

}  // namespace

namespace {

// A bonus level's line names its scene and mode and what its final screen paid.
TEST(DemoLevelLine, ABonusLevelNamesItsSceneAndWhatItPaid) {
    LevelReport bonus;
    bonus.level = 4;
    bonus.result = Result::Bonus;
    bonus.scene = "BonusLevel1";
    bonus.bonus = "crossbow";
    bonus.collected = 14;
    bonus.reward = "+21";
    bonus.coinsBefore = 300;
    bonus.coinsAfter = 321;
    bonus.startTime = 10;
    bonus.endTime = 48;
    EXPECT_EQ(demo::LevelLine(bonus, 5),
              "level 4 (BonusLevel1): bonus crossbow, 14 collected, +21, coins 300 -> 321, 38.0 s, 5 ms");
    bonus.collected = -1;
    bonus.reward.clear();
    EXPECT_EQ(demo::LevelLine(bonus, 5),
              "level 4 (BonusLevel1): bonus crossbow, nothing collected, +0, coins 300 -> 321, 38.0 s, 5 ms");
}

}  // namespace
