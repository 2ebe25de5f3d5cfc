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

const Pinned kAt60 = {"first_levels_60.jsonl", {"7b41289bdc563f03", "5a1fe0d8b48369ab", "1f41c4fe22f6f757"}};
const Pinned kAt30 = {"first_levels_30.jsonl", {"dab2c0d8ac686daa", "a95990c9a84e04d2", "88646ddc5a6ce7da"}};
// From a save before the level a bonus level follows: that level, the bonus
// level and the level after it.
const Pinned kCrossbowAt60 = {"bonus_crossbow_60.jsonl", {"e7996fb546fd86bd", "fde764f6f0594516", "3f778615e8e82840"}};
const Pinned kCrossbowAt30 = {"bonus_crossbow_30.jsonl", {"e64517061b4e6e27", "60367f7b5c997855", "9dd25a2c14d078a5"}};
const Pinned kCrowdAt60 = {"bonus_crowd_60.jsonl", {"48be49ee42078084", "c4b3c3a67bc70182", "02e01640fe3dfd60"}};
const Pinned kCrowdAt30 = {"bonus_crowd_30.jsonl", {"d1c81466a57425bd", "703e299c812cfa3a", "827e143b984a6119"}};
// From a save before "Level 9": the hero's follow-up offer, bought.
const Pinned kHeroOffer = {"hero_offer_60.jsonl", {"0000000000000000"}};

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

}  // namespace
