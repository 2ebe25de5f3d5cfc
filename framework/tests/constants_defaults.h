#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/constants/constants.h"

namespace Keldrath_Game::testing {

// The tuning values' defaults: what the game plays with when no remote value
// arrives (or the remote service fails), read by the framework's and the
// remote configuration's tests alike.
struct ConstantDefault {
    const char* name;
    std::function<std::string()> read;
    std::string expected;
};

inline std::vector<ConstantDefault> ConstantDefaults() {
    const auto number = [](const int& value) { return [&value] { return std::to_string(value); }; };
    return {
        {"LobbyGloryWindowOpenLevel", number(Constants::LobbyGloryWindowOpenLevel), "15"},
        {"LobbyGloryRoadFirstArmy", number(Constants::LobbyGloryRoadFirstArmy), "50"},
        {"LaunchOfferType", [] { return std::string(Constants::LaunchOfferType); }, "1,3,4"},
        {"FirstInterstitialLevel", number(Constants::FirstInterstitialLevel), "3"},
        {"InterstitialCooldown", number(Constants::InterstitialCooldown), "30"},
        {"LobbyOpenTimingChestLevel", number(Constants::LobbyOpenTimingChestLevel), "8"},
    };
}

inline void ExpectConstantDefaults() {
    for (const ConstantDefault& d : ConstantDefaults()) EXPECT_EQ(d.read(), d.expected) << d.name;
}

}  // namespace Keldrath_Game::testing
