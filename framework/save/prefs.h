#pragma once

#include <optional>
#include <string_view>

#include "framework/save/pref_type.h"

// Every saved value of the game. The numbers are part of the save file format
// and never change; the member names are used as setting keys and by the daily
// missions, so they never change either.
enum class Prefs : int {
    Level = 0,
    CompletedLevels = 1,
    Points = 2,
    StartsCount = 3,
    Saves = 4,
    MaxPit = 5,
    BuyCount = 6,
    TutorEnd = 7,
    TutorialLevelName = 8,
    EndedTutorial = 9,
    GameCompleted = 10,
    HideRateUsWindow = 11,
    RateUsWindowShowTimes = 12,
    PreviousRateUsWindowShowTime = 13,
    VibrationsIsOff = 14,
    IsBuyedInApp = 15,
    LastDay = 16,
    EnemyKilled = 17,
    HeadShotsCount = 18,
    BalloonsDead = 19,
    HorsesKilled = 20,
    BombUseCount = 21,
    MergeCount = 22,
    QuestsSave = 23,
    Privacy = 24,
    KeysCount = 25,
    BastionSkin = 26,
    OpenedSkins = 27,
    IsSoundOff = 28,
    LastLangDownload = 29,
    CurrentLanguage = 30,
    MapData = 31,
    OpenedWeapons = 32,
    CurrentSuperWeapon = 33,
    MusicVolume = 34,
    FXVolume = 35,
    LastGameLevelName = 36,
    MergeHint = 37,
    HaveResetReward = 38,
    MagicProgress = 39,
    MagicSkipped = 40,
    MagicCurrentOpen = 41,
    MagicIsChecked = 42,
    PrivacyIS = 43,
    RewardSkips = 44,
    ShopInApp = 45,
    SkinsIsChecked = 46,
    BuyPitTutorShowed = 47,
    MapOpenTutorShowed = 48,
    MapItemTutorShowed = 49,
    BonusLevelCounter = 50,
    PlayedBonusesCount = 51,
    IsBonusSkipped = 52,
    PlayerBuildSkins = 53,
    DifficultData = 54,
    LobbyData = 55,
    PremiumBattlePass = 56,
    Gems = 57,
    FreeChestClaimedTime = 58,
    SpecialPack1 = 59,
    SpecialPack3 = 60,
    SpecialPack4 = 61,
    TotalMoneySpent = 62,
    VIPChestClaimedTime = 63,
    HeroesData = 64,
    ArenaData = 65,
    MagicData = 66,
    // Store transactions already paid into this save whose confirmation to
    // the store may not have landed (JSON list of transaction ids).
    GrantedPurchases = 67,
};

inline constexpr int kPrefsCount = 68;

[[nodiscard]] constexpr bool IsValidPref(int number) noexcept { return number >= 0 && number < kPrefsCount; }
[[nodiscard]] constexpr int PrefNumber(Prefs key) noexcept { return static_cast<int>(key); }

// The member name ("CompletedLevels"); empty for a number outside the enumeration.
[[nodiscard]] std::string_view PrefName(Prefs key) noexcept;
// The key of a member name, matched exactly.
[[nodiscard]] std::optional<Prefs> PrefFromName(std::string_view name) noexcept;
// The type the game's code reads and writes for the key. Keys nothing uses are Int.
[[nodiscard]] PrefType RequiredPrefType(Prefs key) noexcept;
