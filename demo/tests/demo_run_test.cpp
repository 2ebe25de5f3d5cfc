// Headless runs of the real game: a recording replayed ends in the state of
// the run that made it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/game_content.h"
#include "demo/demo_run.h"
#include "demo/state_hash.h"
#include "platform/io/files.h"

namespace {

using demo::RunOptions;
using demo::RunResult;

constexpr std::int64_t kClock = 639'028'656'000'000'000;  // 2026-01-01 12:00:00 UTC

class DemoRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("keldrath_demo_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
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

}  // namespace
