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

const Pinned kAt60 = {"first_levels_60.jsonl", {"2351040daacb35a9", "771e974e0969f785", "8140aa5f3c625cda"}};
const Pinned kAt30 = {"first_levels_30.jsonl", {"553d6c8f9c0c9fbe", "240a54184e7ea89d", "0b3ce51973166689"}};
// From a save before the level a bonus level follows: that level, the bonus
// level and the level after it.
const Pinned kCrossbowAt60 = {"bonus_crossbow_60.jsonl", {"83a75318d39b7f72", "85f9952580a0ba84", "5a4cd62642b60d78"}};
const Pinned kCrossbowAt30 = {"bonus_crossbow_30.jsonl", {"034762aa5ea06f59", "c1dad202d61e8b1f", "edaabb71cfbeac8c"}};
const Pinned kCrowdAt60 = {"bonus_crowd_60.jsonl", {"f5582fa8d4849105", "2aa82eb1ddebdea9", "5118b4280c305a22"}};
const Pinned kCrowdAt30 = {"bonus_crowd_30.jsonl", {"fb5a0772023b0176", "cd078b9e1f346cb4", "2e84f8cde7183ffb"}};
// From a save before "Level 9": the hero's follow-up offer, bought.
const Pinned kHeroOffer = {"hero_offer_60.jsonl", {"f5582fa8d4849105"}};

// The first region's boss level to its end, from a save at its start (boss_level_save.json).
const Pinned kBossAt60 = {"boss_level_60.jsonl", {"d5b9fcffd1b76cce"}};
const Pinned kBossAt30 = {"boss_level_30.jsonl", {"69eab2488765e6e6"}};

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
