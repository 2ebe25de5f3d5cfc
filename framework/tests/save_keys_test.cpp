/*
 * Pins the number, name and type of every save key by comparing a table written out by hand with
 * the lookups of the key enumeration. The first test goes from number to name and type and then
 * back from name to number, so a key that is moved, renamed or given another type fails. The
 * second covers lookups that find nothing. Neither test needs a store or a world, as the lookups
 * are called directly.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "framework/save/prefs.h"

namespace {

// The number is a plain int and not an enumerator, so a row does not move along when the
// enumeration is reordered.
struct KeyCase {
    int number;
    const char* name;
    PrefType type;
};

using enum PrefType;

// The save file stores these numbers and the settings store these names, so
// every row is part of the format.
constexpr KeyCase kKeys[] = {
    {0, "Level", Int}, {1, "CompletedLevels", Int}, {2, "Points", Int}, {3, "StartsCount", Int},
    {4, "Saves", String}, {5, "MaxPit", Int}, {6, "BuyCount", Int}, {7, "TutorEnd", Bool},
    {8, "TutorialLevelName", Int}, {9, "EndedTutorial", Int}, {10, "GameCompleted", Bool},
    {11, "HideRateUsWindow", Bool}, {12, "RateUsWindowShowTimes", Int}, {13, "PreviousRateUsWindowShowTime", String},
    {14, "VibrationsIsOff", Bool}, {15, "IsBuyedInApp", Bool}, {16, "LastDay", Int}, {17, "EnemyKilled", Int},
    {18, "HeadShotsCount", Int}, {19, "BalloonsDead", Int}, {20, "HorsesKilled", Int}, {21, "BombUseCount", Int},
    {22, "MergeCount", Int}, {23, "QuestsSave", String}, {24, "Privacy", Int}, {25, "KeysCount", Int},
    {26, "BastionSkin", Int}, {27, "OpenedSkins", String}, {28, "IsSoundOff", Bool}, {29, "LastLangDownload", String},
    {30, "CurrentLanguage", Int}, {31, "MapData", String}, {32, "OpenedWeapons", String},
    {33, "CurrentSuperWeapon", Int}, {34, "MusicVolume", Float}, {35, "FXVolume", Int},
    {36, "LastGameLevelName", Int}, {37, "MergeHint", Int}, {38, "HaveResetReward", Bool},
    {39, "MagicProgress", Int}, {40, "MagicSkipped", String}, {41, "MagicCurrentOpen", Int},
    {42, "MagicIsChecked", Int}, {43, "PrivacyIS", Bool}, {44, "RewardSkips", Int}, {45, "ShopInApp", Bool},
    {46, "SkinsIsChecked", Int}, {47, "BuyPitTutorShowed", Bool}, {48, "MapOpenTutorShowed", Bool},
    {49, "MapItemTutorShowed", Bool}, {50, "BonusLevelCounter", Int}, {51, "PlayedBonusesCount", Int},
    {52, "IsBonusSkipped", Bool}, {53, "PlayerBuildSkins", String}, {54, "DifficultData", String},
    {55, "LobbyData", String}, {56, "PremiumBattlePass", Bool}, {57, "Gems", Int},
    {58, "FreeChestClaimedTime", String}, {59, "SpecialPack1", Bool}, {60, "SpecialPack3", Bool},
    {61, "SpecialPack4", Bool}, {62, "TotalMoneySpent", Float}, {63, "VIPChestClaimedTime", String},
    {64, "HeroesData", String}, {65, "ArenaData", String}, {66, "MagicData", String},
    {67, "GrantedPurchases", String},
};

TEST(SaveKeys, TableGivesNumberNameAndType) {
    // Checked while compiling: a key added without a row here, or a row without a key, stops the
    // build. The rows run from 0 to 67, which makes 68.
    static_assert(std::size(kKeys) == kPrefsCount);
    std::set<std::string> names;
    for (const auto& k : kKeys) {
        SCOPED_TRACE(k.name);
        const auto key = static_cast<Prefs>(k.number);
        EXPECT_EQ(PrefName(key), k.name);
        EXPECT_EQ(RequiredPrefType(key), k.type);
        // An assertion and not an expectation, because the next line reads the optional.
        ASSERT_TRUE(PrefFromName(k.name).has_value());
        EXPECT_EQ(PrefNumber(*PrefFromName(k.name)), k.number);
        names.insert(k.name);
    }
    // Two rows with one name would leave the set smaller than the table, and two keys would then
    // share one entry in the settings store.
    EXPECT_EQ(names.size(), std::size(kKeys));
}

TEST(SaveKeys, NumbersOutsideTheEnumerationHaveNoName) {
    // 68 is the first number after the last key, and -1 lies before the first.
    EXPECT_EQ(PrefName(static_cast<Prefs>(68)), "");
    EXPECT_EQ(PrefName(static_cast<Prefs>(-1)), "");
    EXPECT_FALSE(PrefFromName("completedLevels").has_value());  // names match exactly
    // The type lookup has no answer for "unknown": a number outside the keys counts as Int, so the
    // type alone does not prove that a key exists.
    EXPECT_EQ(RequiredPrefType(static_cast<Prefs>(70)), PrefType::Int);
}

}  // namespace
