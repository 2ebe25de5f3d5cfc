#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// Scene names and unlock levels shared by the lobby, the tab bar and the side
// modes, plus five tuning values the remote configuration may change.
class Constants {
public:
    static constexpr std::string_view LobbySceneName = "LobbyTab";
    static constexpr std::string_view MapSceneName = "MAP";
    static constexpr std::string_view SkinsSceneName = "SkinsView";
    static constexpr std::string_view ArenaViewSceneName = "ArenaView";
    static constexpr int LobbyOpenLevel = 5;
    static constexpr int ArenaOpenLevel = 13;
    static constexpr int SkinsOpenLevel = 7;
    static constexpr int RateUsWindowLevel = 3;
    static constexpr int LobbyBattlePassOpenLevel = 8;
    static constexpr int FirstHeroLevel = 9;
    static constexpr int BombLevelNumber = 4;

    // Remote keys and their built-in defaults.
    static constexpr std::string_view kGloryRoadLevelKey = "glory_road_level";
    static constexpr std::string_view kGloryRoadFirstArmyKey = "glory_road_first_army";
    static constexpr std::string_view kLaunchOfferTypeKey = "launch_offer_type";
    static constexpr std::string_view kFirstInterstitialLevelKey = "first_interstitial_level";
    static constexpr std::string_view kInterstitialCooldownKey = "interstitial_cooldown";
    static constexpr int kDefaultGloryRoadLevel = 15;
    static constexpr int kDefaultGloryRoadFirstArmy = 50;
    static constexpr std::string_view kDefaultLaunchOfferType = "1,3,4";
    static constexpr int kDefaultFirstInterstitialLevel = 3;
    static constexpr int kDefaultInterstitialCooldown = 30;

    static inline int LobbyOpenTimingChestLevel = 8;
    static inline int LobbyGloryWindowOpenLevel = kDefaultGloryRoadLevel;
    static inline int LobbyGloryRoadFirstArmy = kDefaultGloryRoadFirstArmy;
    static inline std::string LaunchOfferType = std::string(kDefaultLaunchOfferType);
    static inline int FirstInterstitialLevel = kDefaultFirstInterstitialLevel;
    static inline int InterstitialCooldown = kDefaultInterstitialCooldown;  // seconds

    // How the remote configuration answers: the active value of a key, or the
    // given default when it holds none.
    struct RemoteSource {
        std::function<std::int64_t(std::string_view key, std::int64_t fallback)> integer;
        std::function<std::string(std::string_view key, std::string_view fallback)> text;
    };

    // Installed by the remote configuration at start-up; reads the five values
    // at once, as the first use of the class does.
    static void SetRemoteSource(RemoteSource source);
    // Re-reads the five remote values (LobbyOpenTimingChestLevel is fixed).
    static void OnRemoteConfigDownloaded();
    // Back to the built-in values and no remote source.
    static void ResetToDefaults();

private:
    static void ReadValues(bool withFixed);

    static inline RemoteSource source_;
};
