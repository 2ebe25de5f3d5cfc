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

const Pinned kAt60 = {"first_levels_60.jsonl", {"24c85395ea522d52", "6849afa39d259b8e", "db9218d106ab8b54"}};
const Pinned kAt30 = {"first_levels_30.jsonl", {"31b09566ce7dfa5d", "f7944152264ce5fa", "38d089ba820f0829"}};
// From a save before the level a bonus level follows: that level, the bonus
// level and the level after it.
const Pinned kCrossbowAt60 = {"bonus_crossbow_60.jsonl", {"1595ce437ad9c99c", "c52c3ad0d7a65be3", "28d823447d80006e"}};
const Pinned kCrossbowAt30 = {"bonus_crossbow_30.jsonl", {"e3d68421232238fb", "0864e5c5052f51a0", "f5cabd5d13e5eb50"}};
const Pinned kCrowdAt60 = {"bonus_crowd_60.jsonl", {"a8c04b9e8d8e6fdc", "ccc2e996dcdccf11", "5709764cb62eea47"}};
const Pinned kCrowdAt30 = {"bonus_crowd_30.jsonl", {"a8f204860713beb7", "fca135e453931713", "cf576bafa8ad25fd"}};
// From a save before "Level 9": the hero's follow-up offer, bought.
const Pinned kHeroOffer = {"hero_offer_60.jsonl", {"a8c04b9e8d8e6fdc"}};

// The first region's boss level to its end, from a save at its start (boss_level_save.json).
const Pinned kBossAt60 = {"boss_level_60.jsonl", {"6063f3cbe7044258"}};
const Pinned kBossAt30 = {"boss_level_30.jsonl", {"0807c35660523060"}};
// From the same save: the boss level, the world map's fight after it (a lost
// attack, a conquest, FIGHT) and the next region's first level.
const Pinned kMapFight = {"map_fight_60.jsonl", {"6063f3cbe7044258", "692f969d42435448"}};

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

TEST(DemoPinsTest, TheMapFightAfterTheBossEndsInTheNextRegionsFirstLevel) {
    EXPECT_EQ(Replay(kMapFight, "k"), kMapFight.hashes) << kHowToUpdate;
}

}  // namespace
