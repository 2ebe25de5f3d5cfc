// The first three levels from a new save, and each bonus level with the
// levels around it from a prepared save, replayed from recordings kept with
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
    std::vector<std::string> hashes;  // after each of its three levels
};

const Pinned kAt60 = {"first_levels_60.jsonl", {"52c1002bfe60e18d", "5779a56064ab0a96", "c34e8d1fa933c678"}};
const Pinned kAt30 = {"first_levels_30.jsonl", {"1962b49936de3498", "f96c42a447e16619", "7ccd5c6eab7d96b3"}};
// From a save before the level a bonus level follows: that level, the bonus
// level and the level after it.
const Pinned kCrossbowAt60 = {"bonus_crossbow_60.jsonl", {"84d5d9b2da6ac890", "70c48113fd561521", "b290f272b27c21ad"}};
const Pinned kCrossbowAt30 = {"bonus_crossbow_30.jsonl", {"2b736a9522cb6ba6", "bcb5ae71545296e6", "7f5a0d1a6875c5db"}};
const Pinned kCrowdAt60 = {"bonus_crowd_60.jsonl", {"445608e0ae848359", "abad2c0053c2fc57", "2ea1990391ca27c0"}};
const Pinned kCrowdAt30 = {"bonus_crowd_30.jsonl", {"11be5d8f903354d2", "87b142118581e290", "0ce90295839d0e4c"}};
// From a save before "Level 9": the hero's follow-up offer, bought.
const Pinned kHeroOffer = {"hero_offer_60.jsonl", {"445608e0ae848359"}};

// The first region's boss level to its end, from a save at its start (boss_level_save.json).
const Pinned kBossAt60 = {"boss_level_60.jsonl", {"6fac315a01035146"}};
const Pinned kBossAt30 = {"boss_level_30.jsonl", {"54641d3bb9ef74d8"}};

constexpr const char* kHowToUpdate =
    "the pinned run no longer ends in the pinned states. If a change of the game's rules is meant to change "
    "it, run scripts/pin (it records demo/tests/data/*.jsonl again and prints the hashes) and "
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

TEST(DemoPinsTest, TheCrossbowBonusLevelEndsInItsPinnedStates) {
    EXPECT_EQ(Replay(kCrossbowAt60, "d"), kCrossbowAt60.hashes) << kHowToUpdate;
    EXPECT_EQ(Replay(kCrossbowAt30, "e"), kCrossbowAt30.hashes) << kHowToUpdate;
}

TEST(DemoPinsTest, TheCrowdBonusLevelEndsInItsPinnedStates) {
    EXPECT_EQ(Replay(kCrowdAt60, "f"), kCrowdAt60.hashes) << kHowToUpdate;
    EXPECT_EQ(Replay(kCrowdAt30, "g"), kCrowdAt30.hashes) << kHowToUpdate;
}

TEST(DemoPinsTest, TheHeroBoughtOnTheLevelAfterItsLoanEndsInItsPinnedState) {
    EXPECT_EQ(Replay(kHeroOffer, "h"), kHeroOffer.hashes) << kHowToUpdate;
}

TEST(DemoPinsTest, TheBossLevelEndsInItsPinnedStatesAtBothFrameRates) {
    EXPECT_EQ(Replay(kBossAt60, "i"), kBossAt60.hashes) << kHowToUpdate;
    EXPECT_EQ(Replay(kBossAt30, "j"), kBossAt30.hashes) << kHowToUpdate;
}

}  // namespace
