// The ad and analytics faults of the data folder's faults file, played by the
// local stand-ins under a live AnalyticsManager.
#include <fstream>
#include <string>
#include <vector>

#include "framework/constants/constants.h"
#include "framework/flow/game_manager.h"
#include "framework/tests/logged_world_test.h"
#include "platform/core/world.h"
#include "platform/services/local_analytics.h"
#include "platform/testing/scripted_analytics.h"
#include "platform/services/service_faults.h"
#include "platform/services/services.h"
#include "services/ads/analytics_manager.h"
#include "services/tests/consent_answers.h"

namespace {

// Plays faults through the local ad and app analytics services, with only the event analytics
// replaced by a scripted one. A test writes its faults with StartWith, runs an ad, and compares
// the caller's callbacks with the reported result.
class ServiceFaultsTest : public Keldrath_Game::testing::LoggedWorldTest {
protected:
    // A new world over the same data folder, which now holds `faults`.
    void StartWith(const std::string& faults) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the world restarts. Opening it also discards the faults of the previous case.
        std::ofstream(dataDir_ / platform::ServiceFaults::kFileName) << faults;
        // Objects of the old world are gone after this, which is why `analytics` and `manager` are
        // set again below.
        RestartWorld();
        world().CreateObject("Print").AddComponent<Print>()->gameDataObject = &data_;
        analytics = &platform::ServicesOf(world()).Install<platform::ScriptedAnalytics>(world().dispatcher());
        // Stored before the manager exists, so its consent flow finds the answers already given.
        services_testing::StoreConsentAnswers(world());
        manager = world().CreateObject("AnalyticsManager").AddComponent<AnalyticsManager>();
        // Consent, the SDK start a second later, the first loads.
        world().StepSeconds(2.5f);
        Template::Managers::GameManager::currentLevelNumber = 5;
        // Both ad times are set 100 seconds back, well past the default cooldown of 30 and the 45
        // used below, so a cooldown does not refuse a show.
        manager->lastTimeInterShown = manager->lastTimeRewardedShown = world().time().time - 100;
    }
    // Shows one rewarded ad and returns the callbacks in the order they ran. They hold a reference
    // to the local vector, so they have to be finished within the six seconds; an ad that takes
    // longer needs a vector in the test itself.
    std::vector<std::string> Log() {
        std::vector<std::string> log;
        manager->ShowRewardedAndInvokeCallbacks("GET_BONUS", [&log] { log.push_back("reward"); },
                                                [&log] { log.push_back("closed"); });
        world().StepSeconds(6);
        return log;
    }
    // The result of the latest watch report, or an empty text if none has been sent.
    [[nodiscard]] std::string Watch() const {
        const auto* e = analytics->Last("video_ads_watch");
        return e ? std::get<std::string>(*e->Find("result")) : "";
    }

    platform::ScriptedAnalytics* analytics = nullptr;
    AnalyticsManager* manager = nullptr;
};

TEST_F(ServiceFaultsTest, WithoutFaultsTheLocalAdsPayAndReportRevenue) {
    StartWith("{}");
    EXPECT_TRUE(manager->RewardedIsReady());
    EXPECT_EQ(Log(), (std::vector<std::string>{"reward", "closed"}));
    EXPECT_TRUE(manager->_appAnalyticsReady->load());
}

TEST_F(ServiceFaultsTest, NoFillRetriesOnTheLoggedSchedule) {
    StartWith(R"({"ad_no_fill": true})");
    world().StepSeconds(20);
    EXPECT_FALSE(manager->RewardedIsReady());
    // The wait grows with each failure: 2 seconds before the first retry and 8 before the third,
    // which fits doubling. Twenty seconds leave room for the third to be logged.
    EXPECT_TRUE(world().log().Contains("Interstitial load retry 1 in 2 s"));
    EXPECT_TRUE(world().log().Contains("Interstitial load retry 3 in 8 s"));
    // With no ad to show, the caller is still told "closed", so it can go on, but gets no reward.
    EXPECT_EQ(Log(), (std::vector<std::string>{"closed"}));
}

// Silence is not a failure: the retry is driven by a failed load, so a load without an answer
// schedules none. The caller still gets its close at once or within Log's six seconds.
TEST_F(ServiceFaultsTest, ALoadThatNeverAnswersOffersNoAdAndNoRetry) {
    StartWith(R"({"ad_load_never_answers": true})");
    world().StepSeconds(20);
    EXPECT_FALSE(manager->RewardedIsReady());
    EXPECT_FALSE(world().log().Contains("Interstitial load retry"));
    EXPECT_EQ(Log(), (std::vector<std::string>{"closed"}));
}

TEST_F(ServiceFaultsTest, RewardedFaultsStillCloseOnceForTheCaller) {
    struct Case {
        const char* faults;
        std::vector<std::string> log;
        const char* watch;
    };
    // An ad closed early counts as watched but pays nothing. When the reward comes after the
    // close, the caller still sees the reward first, so the close has to be held back until the
    // reward can arrive.
    const Case cases[] = {
        {R"({"ad_display_failed": true})", {"closed"}, "failed_to_display"},
        {R"({"rewarded_closed_early": true})", {"closed"}, "watched"},
        {R"({"reward_after_close": true})", {"reward", "closed"}, "watched"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.faults);
        // Each case restarts the world, so a report or an ad from the previous one cannot satisfy
        // the checks.
        StartWith(c.faults);
        EXPECT_EQ(Log(), c.log);
        EXPECT_EQ(Watch(), c.watch);
    }
}

TEST_F(ServiceFaultsTest, AShowThatNeverAnswersReleasesTheNextLevel) {
    StartWith(R"({"ad_show_never_answers": true})");
    int calls = 0;
    manager->ShowInterAndInvokeCallback("SHOW_TIME_AD", [&] { ++calls; });
    // One second past the display time-out, so the manager itself must give up and call back; the
    // ad service never does.
    world().StepSeconds(manager->interstitialDisplayTimeout + 1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Watch(), "failed_to_display");
}

// A rewarded ad that never answers ends as the interstitial does: past the
// display time-out the caller closes once, unpaid, and the stand-in is free
// for the next ad, which loads and shows.
TEST_F(ServiceFaultsTest, ARewardedShowThatNeverAnswersClosesOnceAndFreesTheNextAd) {
    StartWith(R"({"ad_show_never_answers": true})");
    std::vector<std::string> log;
    manager->ShowRewardedAndInvokeCallbacks("GET_BONUS", [&log] { log.push_back("reward"); },
                                            [&log] { log.push_back("closed"); });
    // One second before the time-out nothing may have been called. The next two seconds end one
    // second after it, which places the close between these points.
    world().StepSeconds(manager->rewardedDisplayTimeout - 1);
    EXPECT_TRUE(log.empty());
    world().StepSeconds(2);
    EXPECT_EQ(log, (std::vector<std::string>{"closed"}));
    EXPECT_EQ(Watch(), "failed_to_display");
    // Long enough for a second close to show up, if there were one, and for the next ad to load.
    world().StepSeconds(30);
    EXPECT_EQ(log, (std::vector<std::string>{"closed"}));
    EXPECT_TRUE(manager->RewardedIsReady());
}

TEST_F(ServiceFaultsTest, RevenueMissingAndAFailedCheckSendNoAdRevenue) {
    for (const char* faults : {R"({"ad_revenue_missing": true})", R"({"app_analytics_dependency": "UnavailableInvalid"})"}) {
        SCOPED_TRACE(faults);
        StartWith(faults);
        (void)Log();
        // The line counter belongs to the local implementation, so the interface is cast down. The
        // ASSERT catches a different service being installed.
        auto* app = dynamic_cast<platform::LocalAnalytics*>(&platform::ServicesOf(world()).appAnalytics());
        ASSERT_NE(app, nullptr);
        EXPECT_EQ(app->linesWritten(), 0);
    }
    // These checks come after the loop and so see the world of the last case, the one with the
    // failed dependency check.
    EXPECT_FALSE(manager->_appAnalyticsReady->load());
    EXPECT_TRUE(world().log().Contains("UnavailableInvalid"));
}

TEST_F(ServiceFaultsTest, AFailedFetchKeepsTheRemoteValues) {
    // Written before StartWith, so the restarted world already has 45 when the fetch fails. A
    // reset to the default would show 30.
    std::ofstream(dataDir_ / "remote_config.json") << R"({"interstitial_cooldown": 45})";
    StartWith(R"({"remote_fetch_failed": true})");
    EXPECT_EQ(Constants::InterstitialCooldown, 45);
    EXPECT_TRUE(world().log().Contains("RemoteConfig fetch failed"));
}

}  // namespace
