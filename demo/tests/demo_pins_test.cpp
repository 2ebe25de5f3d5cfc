// The first three levels from a new save, replayed from recordings kept with
// the tests, end in pinned states. A change of the game's rules changes them
// on purpose: then run scripts/pin and paste the hashes it prints here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <unistd.h>

#include "content/game_content.h"
#include "demo/demo_run.h"
#include "demo/state_hash.h"

namespace {

struct Pinned {
    const char* recording;
    std::vector<std::string> hashes;  // after levels 1, 2 and 3
};

const Pinned kAt60 = {"first_levels_60.jsonl", {"7b41289bdc563f03", "5a1fe0d8b48369ab", "1f41c4fe22f6f757"}};
const Pinned kAt30 = {"first_levels_30.jsonl", {"dab2c0d8ac686daa", "a95990c9a84e04d2", "88646ddc5a6ce7da"}};

constexpr const char* kHowToUpdate =
    "the pinned run no longer ends in the pinned states. If a change of the game's rules is meant to change "
    "it, run scripts/pin (it records demo/tests/data/first_levels_*.jsonl again and prints the hashes) and "
    "paste the hashes into demo/tests/demo_pins_test.cpp";

std::vector<std::string> Replay(const Pinned& pinned, const std::string& tag) {
    std::ifstream in(std::string(KELDRATH_DEMO_TEST_DATA) + "/" + pinned.recording, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    demo::RunOptions o;
    o.mode = demo::RunOptions::Mode::Replay;
    o.replay = demo::Recording::Parse(text.str(), error);
    EXPECT_TRUE(o.replay) << pinned.recording << ": " << error;
    if (!o.replay) return {};
    // One folder per process: other checkouts on the machine run this test too.
    o.dataDir = std::filesystem::temp_directory_path() / ("keldrath_pins_" + tag + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(o.dataDir);
    o.quiet = true;
    o.out = nullptr;
    o.bootScene = content::kBootScene;
    o.registerContent = [](platform::World& world) {
        content::RegisterGameContent(world);
        return content::PlayableLevelCount(world);
    };
    std::vector<std::string> hashes;
    o.afterLevel = [&](const demo::LevelReport&, platform::World& world) {
        hashes.push_back(demo::HashText(demo::StateHash(world, demo::SaveText(world))));
    };
    const demo::RunResult r = demo::Run(o);
    EXPECT_EQ(r.exitCode, 0);
    std::filesystem::remove_all(o.dataDir);
    return hashes;
}

TEST(DemoPinsTest, TheFirstThreeLevelsEndInThePinnedStates) {
    EXPECT_EQ(Replay(kAt60, "a"), kAt60.hashes) << kHowToUpdate;
    // A second run in the same process starts like a new one.
    EXPECT_EQ(Replay(kAt60, "b"), kAt60.hashes) << kHowToUpdate;
}

TEST(DemoPinsTest, ThirtyFramesASecondEndInTheirOwnPinnedStates) {
    EXPECT_EQ(Replay(kAt30, "c"), kAt30.hashes) << kHowToUpdate;
}

}  // namespace
