// The five remote tuning values and their defaults.
#include "framework/constants/constants.h"
#include "platform/core/world.h"
#include "platform/testing/scripted_remote_config.h"
#include "platform/services/services.h"
#include "framework/tests/constants_defaults.h"
#include "framework/tests/logged_world_test.h"
#include "services/tests/ads_fixture.h"
#include "services/remote/remote_config.h"

namespace {

// Runs RemoteConfig against a scripted service. Values are set on `remote`, copied over by
// InstallIntoConstants and then read back from Constants.
class RemoteConfigTest : public Keldrath_Game::testing::LoggedWorldTest {
protected:
    void SetUp() override {
        LoggedWorldTest::SetUp();
        remote = &platform::ServicesOf(world()).Install<platform::ScriptedRemoteConfig>(world().dispatcher());
    }
    platform::ScriptedRemoteConfig* remote = nullptr;
};

TEST_F(RemoteConfigTest, WithoutRemoteValuesTheDefaultsStand) {
    RemoteConfig::InstallIntoConstants();
    Keldrath_Game::testing::ExpectConstantDefaults();
    // std::get throws if the variant holds another type, so this checks that the default is a
    // 64-bit integer as well as that it is 30.
    EXPECT_EQ(std::get<std::int64_t>(RemoteConfig::GetKeyValue(RemoteConfig::Interstitial_Cooldown)), 30);
}

TEST_F(RemoteConfigTest, RemoteValuesAreReadByTheirTypeAndAgainAfterAFetch) {
    remote->SetRemote("interstitial_cooldown", std::int64_t{45});
    // The offer type is text even when it looks like a number: "2" must arrive as a string and not
    // be turned into an integer.
    remote->SetRemote("launch_offer_type", std::string("2"));
    RemoteConfig::InstallIntoConstants();
    EXPECT_EQ(Constants::InterstitialCooldown, 45);
    EXPECT_EQ(Constants::LaunchOfferType, "2");
    EXPECT_EQ(std::get<std::string>(RemoteConfig::GetKeyValue(RemoteConfig::Launch_Offer_Type)), "2");

    // The result is scripted first, then the fetch is started, answered and given one frame.
    // InstallIntoConstants is not called again here, so the fetch itself must lead to the
    // constants being refreshed.
    remote->SetFetchResult({{"first_interstitial_level", std::int64_t{5}}});
    RemoteConfig::FetchAndActivate();
    remote->CompleteFetch(true);
    world().Step(1.0f / 60);
    EXPECT_EQ(Constants::FirstInterstitialLevel, 5);
}

// Before any fetch the service knows the defaults table: a remote value that
// does not read as its type takes its default, not 0 (no cooldown would show
// interstitials from level 0).
TEST_F(RemoteConfigTest, AValueThatDoesNotReadTakesItsDefaultBeforeTheFirstFetch) {
    remote->SetRemote("interstitial_cooldown", std::string("abc"));
    // Starts with a valid number, so a parser that stops at the first bad character would yield 1.
    // The whole text has to read as the type, otherwise the default is taken.
    remote->SetRemote("first_interstitial_level", std::string("1.5x"));
    RemoteConfig::InstallIntoConstants();
    Keldrath_Game::testing::ExpectConstantDefaults();
    EXPECT_EQ(remote->fetches(), 0);
}

// The service holds a good value of 45, but reading it throws. The exception must stay inside
// RemoteConfig, and the constant must get its default of 30, not 45.
TEST_F(RemoteConfigTest, FailingServiceGivesTheDefaults) {
    remote->SetRemote("interstitial_cooldown", std::int64_t{45});
    remote->SetThrowOnRead(true);
    // Cleared so that the count below covers this install alone and not lines logged during
    // set-up.
    world().log().Clear();
    RemoteConfig::InstallIntoConstants();
    Keldrath_Game::testing::ExpectConstantDefaults();
    // One error line per value read.
    EXPECT_EQ(world().log().Count(platform::LogLevel::Error), 5);
    EXPECT_TRUE(world().log().Contains("RemoteConfig -> GetKeyValue -> "));
}

// Lets a live ads set-up start the fetch by itself, instead of calling FetchAndActivate as the
// tests above do. The dependency check stays open until a test completes it.
class RemoteFetchTest : public services_testing::AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        remote = &platform::ServicesOf(world()).Install<platform::ScriptedRemoteConfig>(world().dispatcher());
    }
    platform::ScriptedRemoteConfig* remote = nullptr;
};

TEST_F(RemoteFetchTest, NewValuesAreFetchedOnceTheDependencyCheckHasPassed) {
    // Time alone must not start the fetch; it waits for the answer to the check.
    world().StepSeconds(2);
    EXPECT_EQ(remote->fetches(), 0);
    app->CompleteDependencyCheck(platform::DependencyStatus::Available);
    Frame();
    ASSERT_EQ(remote->fetches(), 1);
    EXPECT_EQ(remote->defaultsSet(), 1);
    remote->SetFetchResult({{"interstitial_cooldown", std::int64_t{45}}});
    remote->CompleteFetch(true);
    Frame();
    EXPECT_EQ(remote->activations(), 1);
    EXPECT_EQ(Constants::InterstitialCooldown, 45);
}

TEST_F(RemoteFetchTest, AFailedFetchLeavesTheValues) {
    remote->SetRemote("interstitial_cooldown", std::int64_t{45});
    // Called directly to bring 45 into the constants without a fetch. Otherwise the last check
    // could not tell a kept value from the default.
    Constants::OnRemoteConfigDownloaded();
    app->CompleteDependencyCheck(platform::DependencyStatus::Available);
    Frame();
    remote->SetFetchResult({{"interstitial_cooldown", std::int64_t{60}}});
    // The scripted 60 is on offer, but a failed fetch must neither activate it nor fall back to
    // the default.
    remote->CompleteFetch(false);
    Frame();
    EXPECT_EQ(remote->activations(), 0);
    EXPECT_EQ(Constants::InterstitialCooldown, 45);
}

TEST_F(RemoteFetchTest, NoFetchWhenTheCheckFails) {
    app->CompleteDependencyCheck(platform::DependencyStatus::UnavailableUpdating);
    Frame();
    EXPECT_EQ(remote->fetches(), 0);
}

}  // namespace
