// The first levels from a new save (six at 60 frames a second, past the
// first lobby; three at 30), and each bonus level with the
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
    std::vector<std::string> hashes;  // after each of its levels
};

const Pinned kAt60 = {"first_levels_60.jsonl",
                       {"8b5839db424bdecb", "3293b142ef51d785", "c7bdd5d1503fa81b", "35fab23f588e4386", "5b145ff6e644c0c9", "a70a6a84bb5d4860"}};
const Pinned kAt30 = {"first_levels_30.jsonl", {"b619d7dc9134b7e7", "4612807822aa08e0", "278f0870d22b400f"}};
// From a save before the level a bonus level follows: that level, the bonus
// level and the level after it.
const Pinned kCrossbowAt60 = {"bonus_crossbow_60.jsonl", {"2e7f842e34342ca1", "a05b6744fd14b773", "07fa5f1601d82c6f"}};
const Pinned kCrossbowAt30 = {"bonus_crossbow_30.jsonl", {"c79f7b03d0abf0a7", "1a0637c78cf659e3", "025f62e8ca1aafc7"}};
const Pinned kRopeAt60 = {"bonus_rope_60.jsonl", {"7c7068346e468185", "2df675288ceaa153", "5d0aa542983ff205"}};
const Pinned kRopeAt30 = {"bonus_rope_30.jsonl", {"8656399e5770688a", "891422493f6c38b4", "2d7091348b2c2481"}};
const Pinned kCrowdAt60 = {"bonus_crowd_60.jsonl", {"cb4d8e8ea7b4ec2b", "2b18d2cdf52268b5", "8ba16ade101c6fcb"}};
const Pinned kCrowdAt30 = {"bonus_crowd_30.jsonl", {"420607c511635c66", "c9b8a0fb44b6e816", "b5f3c0109423ef08"}};
// From a save before "Level 10" (nine completed levels): the first lobby's
// shop visit and the level, whose hero offer the player buys.
const Pinned kHeroOffer = {"hero_offer_60.jsonl", {"ec3b4fe16c6aed05"}};

// The first region's boss level to its end, from a save at its start (boss_level_save.json).
const Pinned kBossAt60 = {"boss_level_60.jsonl", {"96e7a93d9344e769"}};
const Pinned kBossAt30 = {"boss_level_30.jsonl", {"8cb1b9146fdeeeb8"}};
// The later regions' boss levels to their ends, from saves at their starts
// (dragon_level_save.json, horse_rider_level_save.json, genie_level_save.json,
// laser_man_level_save.json).
const Pinned kDragonAt60 = {"dragon_level_60.jsonl", {"de1a0396bc5adf0c"}};
const Pinned kHorseRiderAt60 = {"horse_rider_level_60.jsonl", {"b9099b48beb3bb26"}};
const Pinned kGenieAt60 = {"genie_level_60.jsonl", {"23a42bf2fc04a921"}};
const Pinned kLaserManAt60 = {"laser_man_level_60.jsonl", {"cf728f45609616ac"}};
// From the first's save: the boss level, the world map's fight after it (a lost
// attack, a conquest, FIGHT) and the next region's first level.
const Pinned kMapFight = {"map_fight_60.jsonl", {"96e7a93d9344e769", "e67a6abb2bf322fc"}};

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

TEST(DemoPinsTest, TheFirstLevelsPastTheFirstLobbyEndInThePinnedStates) {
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

TEST(DemoPinsTest, TheRopeArrowBonusLevelEndsInItsPinnedStates) {
    EXPECT_EQ(Replay(kRopeAt60, "k"), kRopeAt60.hashes) << kHowToUpdate;
    EXPECT_EQ(Replay(kRopeAt30, "l"), kRopeAt30.hashes) << kHowToUpdate;
}

TEST(DemoPinsTest, TheCrowdBonusLevelEndsInItsPinnedStates) {
    EXPECT_EQ(Replay(kCrowdAt60, "f"), kCrowdAt60.hashes) << kHowToUpdate;
    EXPECT_EQ(Replay(kCrowdAt30, "g"), kCrowdAt30.hashes) << kHowToUpdate;
}

TEST(DemoPinsTest, TheLevelWhoseHeroOfferIsBoughtEndsInItsPinnedState) {
    EXPECT_EQ(Replay(kHeroOffer, "h"), kHeroOffer.hashes) << kHowToUpdate;
}

TEST(DemoPinsTest, TheBossLevelEndsInItsPinnedStatesAtBothFrameRates) {
    EXPECT_EQ(Replay(kBossAt60, "i"), kBossAt60.hashes) << kHowToUpdate;
    EXPECT_EQ(Replay(kBossAt30, "j"), kBossAt30.hashes) << kHowToUpdate;
}

TEST(DemoPinsTest, TheLaterRegionsBossLevelsEndInTheirPinnedStates) {
    EXPECT_EQ(Replay(kDragonAt60, "m"), kDragonAt60.hashes) << kHowToUpdate;
    EXPECT_EQ(Replay(kHorseRiderAt60, "n"), kHorseRiderAt60.hashes) << kHowToUpdate;
    EXPECT_EQ(Replay(kGenieAt60, "o"), kGenieAt60.hashes) << kHowToUpdate;
    EXPECT_EQ(Replay(kLaserManAt60, "p"), kLaserManAt60.hashes) << kHowToUpdate;
}

TEST(DemoPinsTest, TheMapFightAfterTheBossEndsInTheNextRegionsFirstLevel) {
    EXPECT_EQ(Replay(kMapFight, "k"), kMapFight.hashes) << kHowToUpdate;
}

}  // namespace
