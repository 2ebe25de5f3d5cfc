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

const Pinned kAt60 = {"first_levels_60.jsonl",
                       {"19c8d8362a46c77b", "20c29763ecb13467", "8d09789f38c00b95", "48aa8b19260af7a6", "11024bba129f8ae2", "e56014e2375e7617"}};
const Pinned kAt30 = {"first_levels_30.jsonl", {"4aea025db1bb2765", "584b06490e9d6276", "f0ec08debd497257"}};
// From a save before the level a bonus level follows: that level, the bonus
// level and the level after it.
const Pinned kCrossbowAt60 = {"bonus_crossbow_60.jsonl", {"3bb2b661b48a1712", "826525011ad95bc7", "d89c70755b893bd4"}};
const Pinned kCrossbowAt30 = {"bonus_crossbow_30.jsonl", {"87d108cad9ce6070", "cf2e5f0014527467", "a554ea81d74c7f8c"}};
const Pinned kRopeAt60 = {"bonus_rope_60.jsonl", {"89ad605e3199f678", "f479bc254f904d45", "6924a7b539484051"}};
const Pinned kRopeAt30 = {"bonus_rope_30.jsonl", {"03392ba1568c8d75", "060fee85a47ce095", "2084ba93a6ce9ee1"}};
const Pinned kCrowdAt60 = {"bonus_crowd_60.jsonl", {"704b8046e479bc69", "a2498850bfcb0d71", "da2e8fd32421c198"}};
const Pinned kCrowdAt30 = {"bonus_crowd_30.jsonl", {"f93f90828fe9331e", "cc77c6e4a052afe7", "49116976f47f9fb6"}};
// From a save before "Level 10" (nine completed levels): the first lobby's
// shop visit and the level, whose hero offer the player buys.
const Pinned kHeroOffer = {"hero_offer_60.jsonl", {"3511167382cc0ea5"}};

// The first region's boss level to its end, from a save at its start (boss_level_save.json).
const Pinned kBossAt60 = {"boss_level_60.jsonl", {"a48e9e429e023609"}};
const Pinned kBossAt30 = {"boss_level_30.jsonl", {"16ff809583124e7b"}};
// The later regions' boss levels to their ends, from saves at their starts
// (dragon_level_save.json, horse_rider_level_save.json, genie_level_save.json,
// laser_man_level_save.json).
const Pinned kDragonAt60 = {"dragon_level_60.jsonl", {"c51a6f6ceec91ce6"}};
const Pinned kHorseRiderAt60 = {"horse_rider_level_60.jsonl", {"7396e10fe6c72559"}};
const Pinned kGenieAt60 = {"genie_level_60.jsonl", {"0ac2137f32e1fef3"}};
const Pinned kLaserManAt60 = {"laser_man_level_60.jsonl", {"fc854bb2f7c64385"}};
// Every boss level from the same saves, lost: the player aims its volleys away
// (--boss-aim-away) and the bosses wreck the towers.
const Pinned kBossLost = {"boss_level_lost_60.jsonl", {"533a8b982b040fc2"}};
const Pinned kDragonLost = {"dragon_level_lost_60.jsonl", {"33832c6a340f8f16"}};
const Pinned kHorseRiderLost = {"horse_rider_level_lost_60.jsonl", {"06cde4938d7534a1"}};
const Pinned kGenieLost = {"genie_level_lost_60.jsonl", {"6009b997d8aa55e7"}};
const Pinned kLaserManLost = {"laser_man_level_lost_60.jsonl", {"c4fc3444463fd79b"}};
// From the first's save: the boss level, the world map's fight after it (a lost
// attack, a conquest, FIGHT) and the next region's first level.
const Pinned kMapFight = {"map_fight_60.jsonl", {"a48e9e429e023609", "a43cb8e6e3503841"}};
// From the save kept after the first boss level (arena_save.json): five arena
// matches, one after every won level, won and lost.
const Pinned kArenaAt60 = {"arena_matches_60.jsonl", {"7a324357ef984007", "86ce4a59e3418bbf", "88a317232edb4a79", "33728c287c1d4eed", "3af3a0847e60bbe8"}, true};
const Pinned kArenaAt30 = {"arena_matches_30.jsonl", {"7c3548e35b539d8d", "25996a564eceebf3", "5cc15edab476f33e", "5bfc7aa81e7d13ed", "96d198875e1a3fab"}, true};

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
