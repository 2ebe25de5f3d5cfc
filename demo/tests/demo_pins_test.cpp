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
                       {"19c8d8362a46c77b", "20c29763ecb13467", "8d09789f38c00b95", "48aa8b19260af7a6", "62cab7aece6b7334", "c4962a7056ffd98e"}};
const Pinned kAt30 = {"first_levels_30.jsonl", {"4aea025db1bb2765", "584b06490e9d6276", "f0ec08debd497257"}};
// From a save before the level a bonus level follows: that level, the bonus
// level and the level after it.
const Pinned kCrossbowAt60 = {"bonus_crossbow_60.jsonl", {"3bb2b661b48a1712", "826525011ad95bc7", "2d0c7eca873633aa"}};
const Pinned kCrossbowAt30 = {"bonus_crossbow_30.jsonl", {"87d108cad9ce6070", "cf2e5f0014527467", "6c505bd75e4ff43e"}};
const Pinned kRopeAt60 = {"bonus_rope_60.jsonl", {"8e1a60e19060de16", "b60654533aaa2b33", "c086b845d2c029d1"}};
const Pinned kRopeAt30 = {"bonus_rope_30.jsonl", {"638a2fa4fa922524", "079135450d199ac0", "aedb609a0245bf47"}};
const Pinned kCrowdAt60 = {"bonus_crowd_60.jsonl", {"925a9d85346a27de", "7aa246dba0e1d421", "bbfdc5dc80f179e0"}};
const Pinned kCrowdAt30 = {"bonus_crowd_30.jsonl", {"d3a1b96435332040", "1b9e659ed15ba173", "80b14877172bbc09"}};
// From a save before "Level 10" (nine completed levels): the first lobby's
// shop visit and the level, whose hero offer the player buys.
const Pinned kHeroOffer = {"hero_offer_60.jsonl", {"e88caefff7878996"}};

// The first region's boss level to its end, from a save at its start (boss_level_save.json).
const Pinned kBossAt60 = {"boss_level_60.jsonl", {"a48e9e429e023609"}};
const Pinned kBossAt30 = {"boss_level_30.jsonl", {"16ff809583124e7b"}};
// The later regions' boss levels to their ends, from saves at their starts
// (dragon_level_save.json, horse_rider_level_save.json, genie_level_save.json,
// laser_man_level_save.json).
const Pinned kDragonAt60 = {"dragon_level_60.jsonl", {"1fd181d6a2539e88"}};
const Pinned kHorseRiderAt60 = {"horse_rider_level_60.jsonl", {"4686227437c73ae7"}};
const Pinned kGenieAt60 = {"genie_level_60.jsonl", {"520f8562343772c6"}};
const Pinned kLaserManAt60 = {"laser_man_level_60.jsonl", {"80f86840a737a9fe"}};
// Every boss level from the same saves, lost: the player aims its volleys away
// (--boss-aim-away) and the bosses wreck the towers.
const Pinned kBossLost = {"boss_level_lost_60.jsonl", {"89d45e6cdf6cc91b"}};
const Pinned kDragonLost = {"dragon_level_lost_60.jsonl", {"0fe8f7a599680b0a"}};
const Pinned kHorseRiderLost = {"horse_rider_level_lost_60.jsonl", {"aafd6c328e172a62"}};
const Pinned kGenieLost = {"genie_level_lost_60.jsonl", {"a7f0fd6bb3cde821"}};
const Pinned kLaserManLost = {"laser_man_level_lost_60.jsonl", {"191e587c26d4d12c"}};
// From the first's save: the boss level, the world map's fight after it (a lost
// attack, a conquest, FIGHT) and the next region's first level.
const Pinned kMapFight = {"map_fight_60.jsonl", {"a48e9e429e023609", "d108f27162b362b3"}};
// From the save kept after the first boss level (arena_save.json): five arena
// matches, one after every won level, won and lost.
const Pinned kArenaAt60 = {"arena_matches_60.jsonl", {"a0fafd363470c6b5", "cb3ea3d8e2e35b3a", "ed3f293a274c5d5c", "98c285a0f62c8190", "80344813dcf06fe6"}, true};
const Pinned kArenaAt30 = {"arena_matches_30.jsonl", {"d8d878a7414879a9", "12befc5a9453bc5b", "c30afb7d0a02e312", "bbdc07a7029e2907", "f616295ee3013dc9"}, true};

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
