// The persistent ad and analytics service: start-up, the interstitial and
// rewarded rules, and the reports.
#include <string>
#include <vector>

#include "framework/constants/constants.h"
#include "framework/flow/game_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "services/ads/analytics_manager.h"
#include "services/tests/ads_fixture.h"

namespace {

using platform::AdFormat;

using AnalyticsManagerTest = services_testing::AdsTest;

// Checks both sides of the delay: the interface is already free while the ad SDK is still
// untouched, and only the later steps bring the start.
TEST_F(AnalyticsManagerTest, ConsentUnlocksWhenTheFlowEndsAndTheSdksStartASecondLater) {
    world().StepSeconds(0.1f);
    EXPECT_FALSE(manager->lockUI);
    EXPECT_FALSE(ads->IsInitialized());
    // Other calls may come before the start, so an empty list and a list that opens with something
    // else both pass.
    EXPECT_TRUE(ads->calls().empty() || ads->calls().front() != "Initialize");
    world().StepSeconds(1.1f);
    EXPECT_EQ(attribution->starts(), 1);
    ads->DeliverInitialized();
    world().Step(kFrame);
    // Loading waits for the SDK's own report of initialization, and each format is requested once.
    EXPECT_EQ(ads->LoadCount(AdFormat::Interstitial, inter), 1);
    EXPECT_EQ(ads->LoadCount(AdFormat::Rewarded, rewarded), 1);
    // A requested load does not count as ready; the answer changes only when the SDK reports the
    // ad as available.
    EXPECT_FALSE(manager->RewardedIsReady());
    ads->SetReady(AdFormat::Rewarded, rewarded, true);
    EXPECT_TRUE(manager->RewardedIsReady());
}

TEST_F(AnalyticsManagerTest, SecondServiceRemovesItself) {
    auto* second = world().CreateObject("Again").AddComponent<AnalyticsManager>();
    // The Ref turns false once its object is destroyed, whereas the raw pointer must not be used
    // after the step.
    platform::Ref<AnalyticsManager> ref(second);
    world().Step(kFrame);
    EXPECT_FALSE(ref);
    EXPECT_EQ(AnalyticsManager::Instance.get(), manager);
}

// The refused cases each break one condition and keep the others satisfied, so a refusal points to
// a single rule.
TEST_F(AnalyticsManagerTest, InterstitialRespectsTheLevelGateAndBothCooldowns) {
    struct Case {
        const char* name;
        int level;
        float played;
        bool rewardedBefore;
        bool shown;
    };
    const Case cases[] = {
        {"below the first level", 2, 31, false, false},
        {"within the cooldown", 3, 20, false, false},
        {"a rewarded ad 10 s ago", 3, 31, true, false},
        {"allowed", 3, 31, false, true},
    };
    AdsReady(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ads->ClearCalls();
        // The level number is static and outlives a loop pass, so every case sets it anew.
        Template::Managers::GameManager::currentLevelNumber = c.level;
        // Counting from now makes c.played the time since the last interstitial: 20 s is refused
        // and 31 s is enough.
        manager->lastTimeInterShown = world().time().time;
        // A rewarded ad 100 s in the past keeps that cooldown out of the cases that don't test it.
        manager->lastTimeRewardedShown = world().time().time - 100;
        world().StepSeconds(c.played);
        // Set after the play time, so the gap is exactly 10 s when the show is requested, while
        // the interstitial's own 31 s have passed.
        if (c.rewardedBefore) manager->lastTimeRewardedShown = world().time().time - 10;
        int calls = 0;
        manager->ShowInterAndInvokeCallback("SHOW_TIME_AD", [&] { ++calls; });
        EXPECT_EQ(Shows(AdFormat::Interstitial), c.shown ? 1 : 0);
        // A refused show runs the callback at once so that the game goes on; an allowed one holds
        // it back until the ad is hidden.
        EXPECT_EQ(calls, c.shown ? 0 : 1);
        if (c.shown) {
            ads->DeliverDisplayed(AdFormat::Interstitial, inter);
            ads->DeliverHidden(AdFormat::Interstitial, inter);
            world().Step(kFrame);
            EXPECT_EQ(calls, 1);
            EXPECT_EQ(ads->shows().back().placement, "SHOW_TIME_AD");
        }
    }
    // Reports of the shown ad, in order, with one watch result.
    std::vector<std::string> adEvents;
    // The search is pinned to position 0, which makes it a prefix test. ClearCalls acts on the ad
    // double and not on this event log, so the exact list below also proves that the three refused
    // cases reported nothing.
    for (const auto& e : analytics->events())
        if (e.name.rfind("video_ads_", 0) == 0) adEvents.push_back(e.name);
    EXPECT_EQ(adEvents, (std::vector<std::string>{"video_ads_started", "video_ads_available", "video_ads_watch"}));
    EXPECT_EQ(Text("video_ads_watch", "result"), "watched");
    EXPECT_EQ(Text("video_ads_watch", "placement"), "SHOW_TIME_AD");
    EXPECT_EQ(Template::Managers::GameManager::adTime, 0);
}

TEST_F(AnalyticsManagerTest, RewardedPaysBeforeItClosesAndReloads) {
    AdsReady(0);
    std::vector<std::string> log;
    manager->ShowRewardedAndInvokeCallbacks("GET_ABILITY", [&] { log.push_back("reward"); },
                                            [&] { log.push_back("closed"); });
    ASSERT_EQ(Shows(AdFormat::Rewarded), 1);
    // The reward arrives while the ad is still open; both callbacks must run in that order, or the
    // player would return to the game before being paid.
    ads->DeliverReward(rewarded);
    ads->DeliverHidden(AdFormat::Rewarded, rewarded);
    world().Step(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"reward", "closed"}));
    // One load came from the start and the second from closing the ad, which gets the next one
    // ready.
    EXPECT_EQ(ads->LoadCount(AdFormat::Rewarded, rewarded), 2);
    EXPECT_EQ(Text("video_ads_watch", "result"), "reward_received");

    log.clear();
    ads->SetReady(AdFormat::Rewarded, rewarded, false);
    manager->ShowRewardedAndInvokeCallbacks("GET_ABILITY", [&] { log.push_back("reward"); },
                                            [&] { log.push_back("closed"); });
    // With no ad ready the closed callback runs inside the call, without a frame and without a
    // reward.
    EXPECT_EQ(log, (std::vector<std::string>{"closed"}));
    EXPECT_EQ(Text("video_ads_available", "result"), "not_available");
    // The failed request also asks for a new ad, which raises the count from 2 to 3.
    EXPECT_EQ(ads->LoadCount(AdFormat::Rewarded, rewarded), 3);
}

TEST_F(AnalyticsManagerTest, LevelFinishReportsItsParametersAndTheMilestones) {
    manager->OnLevelFinish(5, "Level 5", 9, false, false, 42, "normal", 1.5f, 0.25f, 300, true, 2, 7, "1:0");
    const auto* finish = analytics->Last("level_finish");
    ASSERT_NE(finish, nullptr);
    std::vector<std::string> names;
    for (const auto& p : finish->params) names.push_back(p.name);
    // The vectors are compared whole, so a renamed, missing or reordered parameter fails the test.
    EXPECT_EQ(names, (std::vector<std::string>{"level_number", "level_name", "level_count", "level_random",
                                               "level_type", "level_coinsCount", "level_pattern", "result", "time",
                                               "difficult", "difficult_start_fine", "magic_use_count",
                                               "shots_count"}));
    EXPECT_EQ(Text("level_finish", "result"), "lose");
    // Level 5 is a milestone and is reported even though this attempt was lost.
    EXPECT_EQ(attribution->EventNames(),
              (std::vector<std::string>{"af_special_ua_level_finish", "level_5_achieved"}));
    EXPECT_EQ(*attribution->events().back().Find("result"), "lose");

    manager->OnLevelFinish(4, "Level 4", 9, false, true, 42, "normal", 1, 0, 300, false, 0, 3, "");
    // Level 4 adds no attribution event, so the two from level 5 remain the total.
    EXPECT_EQ(attribution->events().size(), 2u);

    manager->PlayerShootEvent(1, "Level 1", 1, false, "normal", 10, 3);
    EXPECT_EQ(analytics->Last("arrows_thrown")->params.size(), 7u);
}

}  // namespace
