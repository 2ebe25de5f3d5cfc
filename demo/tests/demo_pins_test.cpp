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
    std::vector<std::string> hashes;  // after each of its levels, or of its arena matches
    bool matches = false;
};

const Pinned kAt60 = {"first_levels_60.jsonl", {"1c34108e365fa19b", "c1cb7dd60651a64f", "ad9d6a653977eb9e", "513bdb14873be0cb", "4349c60f9d7b7de8", "691b30edc19c1c1c"}};
const Pinned kAt30 = {"first_levels_30.jsonl", {"1996ee261a1a6849", "ee1163546f8a7387", "ecb54dcd5e485a4a"}};
// From a save before the level a bonus level follows: that level, the bonus
// level and the level after it.
const Pinned kCrossbowAt60 = {"bonus_crossbow_60.jsonl", {"883a5bf7954aa29b", "42c414dfa951eb8a", "b61eea1a6d4b756b"}};
const Pinned kCrossbowAt30 = {"bonus_crossbow_30.jsonl", {"1e336079ae258d53", "b42d237e3dcc7438", "3be73d2b0191fdab"}};
const Pinned kRopeAt60 = {"bonus_rope_60.jsonl", {"8e3346255d029e37", "26da1949ab66f795", "ca2d98ac06a37b31"}};
const Pinned kRopeAt30 = {"bonus_rope_30.jsonl", {"b7f6828d88e779a8", "e8d8ceb6547b6664", "6ce4909d29fdbd87"}};
const Pinned kCrowdAt60 = {"bonus_crowd_60.jsonl", {"35634cd5f53d02d7", "5bdf76a21213e56f", "a2d662c306cb795f"}};
const Pinned kCrowdAt30 = {"bonus_crowd_30.jsonl", {"2109a4b9d96b2c76", "4e28111fa2b8e686", "09d6ac8e4368067d"}};
// From a save before "Level 10" (nine completed levels): the first lobby's
// shop visit and the level, whose hero offer the player buys.
const Pinned kHeroOffer = {"hero_offer_60.jsonl", {"d95008bc759a4bd5"}};

// The first region's boss level to its end, from a save at its start (boss_level_save.json).
const Pinned kBossAt60 = {"boss_level_60.jsonl", {"8194a3064f78a8ed"}};
const Pinned kBossAt30 = {"boss_level_30.jsonl", {"c6adca1f47007727"}};
// The later regions' boss levels to their ends, from saves at their starts
// (dragon_level_save.json, horse_rider_level_save.json, genie_level_save.json,
// laser_man_level_save.json).
const Pinned kDragonAt60 = {"dragon_level_60.jsonl", {"26b41533e3dfef09"}};
const Pinned kHorseRiderAt60 = {"horse_rider_level_60.jsonl", {"bba783bdf11a2619"}};
const Pinned kGenieAt60 = {"genie_level_60.jsonl", {"d8b4cb063241b563"}};
const Pinned kLaserManAt60 = {"laser_man_level_60.jsonl", {"c745d1b60d770b1b"}};
// Every boss level from the same saves, lost: the player aims its volleys away
// (--boss-aim-away) and the bosses wreck the towers.
const Pinned kBossLost = {"boss_level_lost_60.jsonl", {"f332213c247306f3"}};
const Pinned kDragonLost = {"dragon_level_lost_60.jsonl", {"9cb7fd618ba66297"}};
const Pinned kHorseRiderLost = {"horse_rider_level_lost_60.jsonl", {"e845aeb754ddf441"}};
const Pinned kGenieLost = {"genie_level_lost_60.jsonl", {"f5dc524be1b37fb4"}};
const Pinned kLaserManLost = {"laser_man_level_lost_60.jsonl", {"5620b0a764919df7"}};
// From the first's save: the boss level, the world map's fight after it (a lost
// attack, a conquest, FIGHT) and the next region's first level.
const Pinned kMapFight = {"map_fight_60.jsonl", {"8194a3064f78a8ed", "c0c1c87b006d7f8d"}};
// From the save kept after the first boss level (arena_save.json): five arena
// matches, one after every won level, won and lost.
const Pinned kArenaAt60 = {"arena_matches_60.jsonl", {"5ec6d57b8911c6bb", "f8e9158f25ae4569", "d4c26b769c3b4a93", "6d654197543ae48d", "e0f30e2ac0da42e2"}, true};
const Pinned kArenaAt30 = {"arena_matches_30.jsonl", {"824bf118b53bdd64", "abf1f4402d305730", "e9b6b55df06ea829", "d2ff6b840b1d27ea", "d18021fad012a7d1"}, true};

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
    const auto hash = [&](platform::World& world) {
        hashes.push_back(demo::HashText(demo::StateHash(world, demo::SaveText(world))));
    };
    if (pinned.matches)
        o.afterArena = hash;
    else
        o.afterLevel = [&](const demo::LevelReport&, platform::World& world) { hash(world); };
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

TEST(DemoPinsTest, FiveArenaMatchesEndInTheirPinnedStatesAtBothFrameRates) {
    EXPECT_EQ(Replay(kArenaAt60, "q"), kArenaAt60.hashes) << kHowToUpdate;
    EXPECT_EQ(Replay(kArenaAt30, "r"), kArenaAt30.hashes) << kHowToUpdate;
}

TEST(DemoPinsTest, EveryBossLevelLostEndsInItsPinnedState) {
    EXPECT_EQ(Replay(kBossLost, "lb"), kBossLost.hashes) << kHowToUpdate;
    EXPECT_EQ(Replay(kDragonLost, "ld"), kDragonLost.hashes) << kHowToUpdate;
    EXPECT_EQ(Replay(kHorseRiderLost, "lh"), kHorseRiderLost.hashes) << kHowToUpdate;
    EXPECT_EQ(Replay(kGenieLost, "lg"), kGenieLost.hashes) << kHowToUpdate;
    EXPECT_EQ(Replay(kLaserManLost, "ll"), kLaserManLost.hashes) << kHowToUpdate;
}

TEST(DemoPinsTest, TheMapFightAfterTheBossEndsInTheNextRegionsFirstLevel) {
    EXPECT_EQ(Replay(kMapFight, "k"), kMapFight.hashes) << kHowToUpdate;
}

}  // namespace
