/*
 * Maps each save key to its name and value type through one constant table. The key's number is
 * the row index, so PrefName and RequiredPrefType look up directly, while PrefFromName searches
 * the names.
 */
#include "framework/save/prefs.h"

#include <array>

namespace {

// The row order must match the numbers in Prefs: MapData is 31 and stands in row 31. A row left
// out does not fail to compile; the later keys shift by one and the last row becomes an empty name
// of type String.
struct KeyRow {
    std::string_view name;
    PrefType type;
};

using enum PrefType;

// Indexed by key number.
constexpr std::array<KeyRow, kPrefsCount> kKeys{{
    {"Level", Int},
    {"CompletedLevels", Int},
    {"Points", Int},
    {"StartsCount", Int},
    {"Saves", String},
    {"MaxPit", Int},
    {"BuyCount", Int},
    {"TutorEnd", Bool},
    {"TutorialLevelName", Int},
    {"EndedTutorial", Int},
    {"GameCompleted", Bool},
    {"HideRateUsWindow", Bool},
    {"RateUsWindowShowTimes", Int},
    {"PreviousRateUsWindowShowTime", String},
    {"VibrationsIsOff", Bool},
    {"IsBuyedInApp", Bool},
    {"LastDay", Int},
    {"EnemyKilled", Int},
    {"HeadShotsCount", Int},
    {"BalloonsDead", Int},
    {"HorsesKilled", Int},
    {"BombUseCount", Int},
    {"MergeCount", Int},
    {"QuestsSave", String},
    {"Privacy", Int},
    {"KeysCount", Int},
    {"BastionSkin", Int},
    {"OpenedSkins", String},
    {"IsSoundOff", Bool},
    {"LastLangDownload", String},
    {"CurrentLanguage", Int},
    {"MapData", String},
    {"OpenedWeapons", String},
    {"CurrentSuperWeapon", Int},
    {"MusicVolume", Float},
    {"FXVolume", Int},
    {"LastGameLevelName", Int},
    {"MergeHint", Int},
    {"HaveResetReward", Bool},
    {"MagicProgress", Int},
    {"MagicSkipped", String},
    {"MagicCurrentOpen", Int},
    {"MagicIsChecked", Int},
    {"PrivacyIS", Bool},
    {"RewardSkips", Int},
    {"ShopInApp", Bool},
    {"SkinsIsChecked", Int},
    {"BuyPitTutorShowed", Bool},
    {"MapOpenTutorShowed", Bool},
    {"MapItemTutorShowed", Bool},
    {"BonusLevelCounter", Int},
    {"PlayedBonusesCount", Int},
    {"IsBonusSkipped", Bool},
    {"PlayerBuildSkins", String},
    {"DifficultData", String},
    {"LobbyData", String},
    {"PremiumBattlePass", Bool},
    {"Gems", Int},
    {"FreeChestClaimedTime", String},
    {"SpecialPack1", Bool},
    {"SpecialPack3", Bool},
    {"SpecialPack4", Bool},
    {"TotalMoneySpent", Float},
    {"VIPChestClaimedTime", String},
    {"HeroesData", String},
    {"ArenaData", String},
    {"MagicData", String},
    {"GrantedPurchases", String},
}};

}  // namespace

std::string_view PrefName(Prefs key) noexcept {
    const int n = PrefNumber(key);
    // A key may be cast from any number, so the range is checked before the table is indexed.
    return IsValidPref(n) ? kKeys[static_cast<std::size_t>(n)].name : std::string_view{};
}

// Compares whole names with case: "Gems" gives key 57, "gems" gives nothing.
std::optional<Prefs> PrefFromName(std::string_view name) noexcept {
    for (int n = 0; n < kPrefsCount; ++n)
        if (kKeys[static_cast<std::size_t>(n)].name == name) return static_cast<Prefs>(n);
    return std::nullopt;
}

// A number outside the table reads as Int, the same fallback SOData::GetTypeByPref uses.
PrefType RequiredPrefType(Prefs key) noexcept {
    const int n = PrefNumber(key);
    return IsValidPref(n) ? kKeys[static_cast<std::size_t>(n)].type : PrefType::Int;
}
