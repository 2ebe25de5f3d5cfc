/*
 * Checks how tuning constants get their values: defaults first, then a remote source, which is
 * read when it is installed and again on each download notice. The source is tested both as plain
 * callbacks and through the scripted remote service. The constants are shared static state, so a
 * new world has to reset them.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "framework/constants/constants.h"
#include "framework/tests/constants_defaults.h"
#include "platform/testing/scripted_remote_config.h"
#include "platform/services/services.h"
#include "platform/tests/world_fixture.h"
#include "services/remote/remote_config.h"

namespace {

class ConstantsTest : public platform::testing::WorldTest {};

TEST_F(ConstantsTest, DefaultsWithoutRemoteValues) {
    Keldrath_Game::testing::ExpectConstantDefaults();
    Constants::SetRemoteSource({});  // a source that answers nothing keeps the defaults
    Keldrath_Game::testing::ExpectConstantDefaults();
}

TEST_F(ConstantsTest, RemoteValuesTakeEffectOnDownload) {
    // std::less<> lets find take the string_view key directly, without building a std::string.
    std::map<std::string, std::int64_t, std::less<>> remote{{"glory_road_level", 20}};
    Constants::SetRemoteSource({
        [&](std::string_view key, std::int64_t fallback) {
            auto it = remote.find(key);
            return it == remote.end() ? fallback : it->second;
        },
        [](std::string_view key, std::string_view fallback) {
            return key == "launch_offer_type" ? std::string("2") : std::string(fallback);
        },
    });
    // Installing the source already applies its values; no download notice is needed for this
    // first read.
    EXPECT_EQ(Constants::LobbyGloryWindowOpenLevel, 20);
    EXPECT_EQ(Constants::LaunchOfferType, "2");
    EXPECT_EQ(Constants::InterstitialCooldown, 30);

    remote["interstitial_cooldown"] = 45;
    // 1LL << 40 is 1099511627776, far above the int limit of 2147483647, so it must be clamped and
    // not cut down to its low 32 bits, which are all zero.
    remote["first_interstitial_level"] = 1LL << 40;  // out of range clamps
    // Set to something other than its default of 8, so a download that reset unrelated constants
    // would show.
    Constants::LobbyOpenTimingChestLevel = 9;
    Constants::OnRemoteConfigDownloaded();
    EXPECT_EQ(Constants::InterstitialCooldown, 45);
    EXPECT_EQ(Constants::FirstInterstitialLevel, INT32_MAX);
    EXPECT_EQ(Constants::LobbyOpenTimingChestLevel, 9);  // not a remote value
}

TEST_F(ConstantsTest, RemoteConfigurationServiceFeedsTheValues) {
    auto& remote =
        platform::ServicesOf(world()).Install<platform::ScriptedRemoteConfig>(world().dispatcher());
    remote.SetRemote("glory_road_level", std::int64_t{20});
    remote.SetRemote("launch_offer_type", std::string("2,5"));
    RemoteConfig::InstallIntoConstants();
    EXPECT_EQ(Constants::LobbyGloryWindowOpenLevel, 20);
    EXPECT_EQ(Constants::LaunchOfferType, "2,5");
    EXPECT_EQ(Constants::LobbyGloryRoadFirstArmy, 50);  // no remote value: the default
    EXPECT_EQ(Constants::InterstitialCooldown, 30);

    // Fetched values count once activated, through OnRemoteConfigDownloaded.
    remote.SetFetchResult({{"interstitial_cooldown", std::int64_t{45}}});
    RemoteConfig::FetchAndActivate();
    // Completing the fetch is followed by one frame before the value is checked, so the result has
    // a frame in which to arrive.
    remote.CompleteFetch(true);
    world().StepFrames(1);
    EXPECT_EQ(Constants::InterstitialCooldown, 45);

    // An unavailable service answers the defaults.
    remote.SetThrowOnRead(true);
    Constants::OnRemoteConfigDownloaded();
    // The value was 45 before this failed read, so 30 shows a return to the default and not to the
    // last good value.
    EXPECT_EQ(Constants::InterstitialCooldown, 30);
    EXPECT_EQ(Constants::LaunchOfferType, "1,3,4");
}

TEST_F(ConstantsTest, NewWorldStartsFromDefaults) {
    // The odd value makes a missing reset visible: it would survive the construction of the next
    // world.
    Constants::InterstitialCooldown = 99;
    platform::World fresh(Options());
    EXPECT_EQ(Constants::InterstitialCooldown, 30);
}

}  // namespace
