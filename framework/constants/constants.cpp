#include "framework/constants/constants.h"

#include <algorithm>
#include <limits>

#include "platform/core/static_reset.h"

namespace {

// A remote number outside the 32-bit range must not wrap into a nonsense gate.
int ToInt32(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

}  // namespace

KELDRATH_STATIC_RESET(Constants) { Constants::ResetToDefaults(); }

void Constants::SetRemoteSource(RemoteSource source) {
    source_ = std::move(source);
    ReadValues(true);
}

void Constants::OnRemoteConfigDownloaded() { ReadValues(false); }

// The order of the reads is the order of the class's first use; the fixed
// gate sits between them there and is set only then.
void Constants::ReadValues(bool withFixed) {
    const auto integer = [](std::string_view key, int fallback) {
        return source_.integer ? ToInt32(source_.integer(key, fallback)) : fallback;
    };
    LobbyGloryWindowOpenLevel = integer(kGloryRoadLevelKey, kDefaultGloryRoadLevel);
    LobbyGloryRoadFirstArmy = integer(kGloryRoadFirstArmyKey, kDefaultGloryRoadFirstArmy);
    if (withFixed) LobbyOpenTimingChestLevel = 8;
    LaunchOfferType = source_.text ? source_.text(kLaunchOfferTypeKey, kDefaultLaunchOfferType)
                                   : std::string(kDefaultLaunchOfferType);
    FirstInterstitialLevel = integer(kFirstInterstitialLevelKey, kDefaultFirstInterstitialLevel);
    InterstitialCooldown = integer(kInterstitialCooldownKey, kDefaultInterstitialCooldown);
}

void Constants::ResetToDefaults() {
    source_ = {};
    LobbyOpenTimingChestLevel = 8;
    LobbyGloryWindowOpenLevel = kDefaultGloryRoadLevel;
    LobbyGloryRoadFirstArmy = kDefaultGloryRoadFirstArmy;
    LaunchOfferType = std::string(kDefaultLaunchOfferType);
    FirstInterstitialLevel = kDefaultFirstInterstitialLevel;
    InterstitialCooldown = kDefaultInterstitialCooldown;
}
