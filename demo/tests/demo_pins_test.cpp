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
                       {"ca34891b2b8022dc", "e1cc5480da108d68", "7a9248543d63106b", "4315c931bd2cd125", "4547fe46b7e01fbd", "01e55dc5eb035688"}};
const Pinned kAt30 = {"first_levels_30.jsonl", {"ec48f590b71b7a06", "08807d9a52478071", "8a2e2ce7218b9c41"}};
// From a save before the level a bonus level follows: that level, the bonus
// level and the level after it.
const Pinned kCrossbowAt60 = {"bonus_crossbow_60.jsonl", {"0c801387a92fc464", "4459a97fc6b3ef7a", "c402cfcd710e72cf"}};
const Pinned kCrossbowAt30 = {"bonus_crossbow_30.jsonl", {"ad950507c265c806", "8f0390317e69b5f6", "4dd19a605379ea4a"}};
const Pinned kRopeAt60 = {"bonus_rope_60.jsonl", {"88332e59d3d43d9c", "5cadc5cd8025cfa4", "0673751afbb50892"}};
const Pinned kRopeAt30 = {"bonus_rope_30.jsonl", {"e2dee37a2e50078a", "0bf369879018a60c", "a09dbf137a32d6f6"}};
const Pinned kCrowdAt60 = {"bonus_crowd_60.jsonl", {"38dc72abdc591cf4", "f3bd4ac45bc15cdb", "24c148035cc312e3"}};
const Pinned kCrowdAt30 = {"bonus_crowd_30.jsonl", {"8754b899e48fee6f", "59fa9f15fa3aac4d", "e449c91b0239d466"}};
// From a save before "Level 10" (nine completed levels): the first lobby's
// shop visit and the level, whose hero offer the player buys.
const Pinned kHeroOffer = {"hero_offer_60.jsonl", {"cccec57aa0c2b9e1"}};

// The first region's boss level to its end, from a save at its start (boss_level_save.json).
const Pinned kBossAt60 = {"boss_level_60.jsonl", {"8bc8674ac6670da8"}};
const Pinned kBossAt30 = {"boss_level_30.jsonl", {"72bfcf3e44f0c05d"}};
// The later regions' boss levels to their ends, from saves at their starts
// (dragon_level_save.json, horse_rider_level_save.json, genie_level_save.json,
// laser_man_level_save.json).
const Pinned kDragonAt60 = {"dragon_level_60.jsonl", {"845b7a8817cd06cd"}};
const Pinned kHorseRiderAt60 = {"horse_rider_level_60.jsonl", {"7300e5a7a6fe1244"}};
const Pinned kGenieAt60 = {"genie_level_60.jsonl", {"94321e6faae54ef1"}};
const Pinned kLaserManAt60 = {"laser_man_level_60.jsonl", {"fae0cadd9e10191f"}};
// Every boss level from the same saves, lost: the player aims its volleys away
// (--boss-aim-away) and the bosses wreck the towers.
const Pinned kBossLost = {"boss_level_lost_60.jsonl", {"96c9a0794df053de"}};
const Pinned kDragonLost = {"dragon_level_lost_60.jsonl", {"f20ca49da5735d7c"}};
const Pinned kHorseRiderLost = {"horse_rider_level_lost_60.jsonl", {"3c67ba68eece38b8"}};
const Pinned kGenieLost = {"genie_level_lost_60.jsonl", {"7675434cb59ca843"}};
const Pinned kLaserManLost = {"laser_man_level_lost_60.jsonl", {"cbe9fb189569e8a5"}};
// From the first's save: the boss level, the world map's fight after it (a lost
// attack, a conquest, FIGHT) and the next region's first level.
const Pinned kMapFight = {"map_fight_60.jsonl", {"8bc8674ac6670da8", "135990edaf61baa6"}};
// From the save kept after the first boss level (arena_save.json): five arena
// matches, one after every won level, won and lost.
const Pinned kArenaAt60 = {"arena_matches_60.jsonl", {"2fc99abfccb4ebd6", "c9815e1db00c6a48", "5c60c6ee87da9ccb", "99397074967c500c", "2d5957d4174dd722"}, true};
const Pinned kArenaAt30 = {"arena_matches_30.jsonl", {"306117042cc4475e", "b1c1d97ca05e277e", "649f133277a9e09e", "eaf9448ba8f363e5", "c5daa92c9e8df810"}, true};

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
