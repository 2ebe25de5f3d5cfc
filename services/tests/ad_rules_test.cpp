// The interstitial gate and continuations, the rewarded order with its grace,
// load retries and the rewarded hooks.
#include <string>
#include <vector>

#include "framework/constants/constants.h"
#include "framework/flow/game_manager.h"
#include "platform/core/game_object.h"
#include "services/tests/ads_fixture.h"

namespace {

using platform::AdFormat;
using services_testing::AdsTest;

class AdRulesTest : public AdsTest {
protected:
    // Game seconds from now to the next load asked.
    float SecondsToNextLoad(AdFormat format, const std::string& unit) {
        // Steps frames until the load count moves and returns the game time that took. The cap of
        // 12000 frames ends the wait when no load comes, so a lost retry shows up as a wrong
        // duration instead of a hang.
        const int before = ads->LoadCount(format, unit);
        const float start = world().time().time;
        for (int i = 0; i < 200 * 60 && ads->LoadCount(format, unit) == before; ++i) Frame();
        return world().time().time - start;
    }
};

TEST_F(AdRulesTest, InterstitialGateNeedsTheLevelAndBothCooldownsStrictlyPassed) {
    struct Case {
        const char* name;
        int level;
        float sinceInter;
        float sinceRewarded;
        int cooldown;
        bool shown;
    };
    // The rows sit on both sides of each limit: level 2 is refused and 3 passes, and with a
    // cooldown of 30 an ad 30 s ago still blocks while 30.5 s does not. The rewarded rows keep the
    // interstitial 100 s away, so only the rewarded cooldown can refuse them.
    const Case cases[] = {
        {"below the first level", 2, 100, 100, 30, false},
        {"at the first level", 3, 100, 100, 30, true},
        {"interstitial exactly one cooldown ago", 3, 30, 100, 30, false},
        {"interstitial just past the cooldown", 3, 30.5f, 100, 30, true},
        {"a rewarded ad 10 s ago", 3, 100, 10, 30, false},
        {"rewarded exactly one cooldown ago", 3, 100, 30, 30, false},
        {"remote cooldown 45, 40 s", 3, 40, 100, 45, false},
        {"remote cooldown 45, 46 s", 3, 46, 46, 45, true},
    };
    AdsReady(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ads->ClearCalls();
        analytics->Clear();
        Constants::InterstitialCooldown = c.cooldown;
        Template::Managers::GameManager::currentLevelNumber = c.level;
        // Taken anew for each row, because shown rows advance the clock. Moving the two timestamps
        // back replaces waiting out the cooldowns.
        const float now = world().time().time;
        manager->lastTimeInterShown = now - c.sinceInter;
        manager->lastTimeRewardedShown = now - c.sinceRewarded;
        int calls = 0;
        manager->ShowInterAndInvokeCallback("SHOW_TIME_AD", [&] { ++calls; });
        EXPECT_EQ(Shows(AdFormat::Interstitial), c.shown ? 1 : 0);
        // A refused request runs its callback inside the call; a shown one holds it until the ad
        // closes.
        EXPECT_EQ(calls, c.shown ? 0 : 1);
        if (!c.shown) {
            // A refusal must leave no analytics event at all, and there is no ad to close, so the
            // row ends here.
            EXPECT_TRUE(analytics->events().empty());
            continue;
        }
        // The ad has to be closed before the next row, which would otherwise find one still
        // showing.
        ads->DeliverDisplayed(AdFormat::Interstitial, inter);
        ads->DeliverHidden(AdFormat::Interstitial, inter);
        Frame();
        EXPECT_EQ(calls, 1);
        // Ready again, so the next row's outcome depends on the gate alone.
        ads->SetReady(AdFormat::Interstitial, inter, true);
    }
    // The cooldown is a global that the last rows set to 45; left so, it would carry over into
    // later tests.
    Constants::InterstitialCooldown = 30;
}

TEST_F(AdRulesTest, EveryInterstitialContinuationRunsExactlyOnce) {
    enum class Outcome { Refused, NoAd, Closed, DisplayFailed, SecondWhileShowing };
    struct Case {
        const char* name;
        Outcome outcome;
        int firstCallsAtOnce;
        std::vector<std::string> watch;
    };
    // firstCallsAtOnce is the count right after the request: 1 where no ad goes up, 0 where the
    // callback must wait for the ad's end. In every row the final count is 1.
    const Case cases[] = {
        {"refused by the gate", Outcome::Refused, 1, {}},
        {"no ad ready", Outcome::NoAd, 1, {}},
        {"shown then closed", Outcome::Closed, 0, {"watched"}},
        {"display failed", Outcome::DisplayFailed, 0, {"failed_to_display"}},
        {"a second request while showing", Outcome::SecondWhileShowing, 0, {"watched"}},
    };
    AdsReady(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        analytics->Clear();
        // Level 1 makes the gate refuse; level 5 with both ads 100 s ago passes it, so in the
        // other rows the outcome comes from the ad.
        Template::Managers::GameManager::currentLevelNumber = c.outcome == Outcome::Refused ? 1 : 5;
        manager->lastTimeInterShown = manager->lastTimeRewardedShown = world().time().time - 100;
        ads->SetReady(AdFormat::Interstitial, inter, c.outcome != Outcome::NoAd);
        int first = 0;
        int second = 0;
        int nextLevelLoads = 0;
        // The level flow's continuation loads the next level.
        manager->ShowInterAndInvokeCallback("SHOW_TIME_AD", [&] {
            ++first;
            ++nextLevelLoads;
        });
        EXPECT_EQ(first, c.firstCallsAtOnce);
        // The second request is answered inside its own call, and the first must still be waiting:
        // it is neither replaced nor released early.
        if (c.outcome == Outcome::SecondWhileShowing) {
            manager->ShowInterAndInvokeCallback("ARENA_INTER", [&] { ++second; });
            EXPECT_EQ(second, 1);
            EXPECT_EQ(first, 0);
        }
        if (c.outcome == Outcome::DisplayFailed) {
            ads->DeliverDisplayFailed(AdFormat::Interstitial, inter);
        } else if (c.firstCallsAtOnce == 0) {
            ads->DeliverDisplayed(AdFormat::Interstitial, inter);
            ads->DeliverHidden(AdFormat::Interstitial, inter);
        }
        // Waiting past the display time-out also proves that the time-out adds no second call
        // after a close or a failure.
        world().StepSeconds(manager->interstitialDisplayTimeout + 1);
        EXPECT_EQ(first, 1);
        EXPECT_EQ(nextLevelLoads, 1);
        EXPECT_EQ(second, c.outcome == Outcome::SecondWhileShowing ? 1 : 0);
        // Only the request that put an ad up leaves a result: refused and ad-less rows expect
        // none, and the second request adds nothing to the single "watched".
        EXPECT_EQ(Results("video_ads_watch"), c.watch);
    }
}

TEST_F(AdRulesTest, AnInterstitialThatNeverAnswersTimesOutAsADisplayFailure) {
    AdsReady(1);
    Template::Managers::GameManager::currentLevelNumber = 5;
    manager->lastTimeInterShown = manager->lastTimeRewardedShown = world().time().time - 100;
    int calls = 0;
    manager->ShowInterAndInvokeCallback("SHOW_TIME_AD", [&] { ++calls; });
    ASSERT_EQ(Shows(AdFormat::Interstitial), 1);
    // Real time counts, so a paused game does not hold the next level.
    world().time().timeScale = 0;
    // Stops 0.5 s short of the time-out, and the next step of 1 s ends 0.5 s past it, so both an
    // early and a missing time-out are caught.
    world().StepSeconds(manager->interstitialDisplayTimeout - 0.5f);
    EXPECT_EQ(calls, 0);
    world().StepSeconds(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Results("video_ads_watch"), (std::vector<std::string>{"failed_to_display"}));
    // A late close changes nothing for the caller.
    ads->DeliverHidden(AdFormat::Interstitial, inter);
    Frame();
    EXPECT_EQ(calls, 1);
    world().time().timeScale = 1;

    // A displayed ad is on screen: no time-out, the close ends it.
    ads->SetReady(AdFormat::Interstitial, inter, true);
    manager->lastTimeInterShown = manager->lastTimeRewardedShown = world().time().time - 100;
    manager->ShowInterAndInvokeCallback("SHOW_TIME_AD", [&] { ++calls; });
    ads->DeliverDisplayed(AdFormat::Interstitial, inter);
    // The same wait that would end an unanswered request; after the displayed event the count must
    // stay at 1 until the close.
    world().StepSeconds(manager->interstitialDisplayTimeout + 1);
    EXPECT_EQ(calls, 1);
    ads->DeliverHidden(AdFormat::Interstitial, inter);
    Frame();
    EXPECT_EQ(calls, 2);
}

TEST_F(AdRulesTest, RewardedActionsRunInOrderOncePerRequest) {
    enum Step { Reward, Close, Fail, WaitInGrace, WaitPastGrace, Second };
    struct Case {
        const char* name;
        bool ready;
        std::vector<Step> steps;
        std::vector<std::string> log;
        std::vector<std::string> watch;
    };
    // The reward goes before "closed" in the log even when the ad closes first, because the
    // closing callback waits out the grace. Such a row still expects "canceled", as no reward had
    // come by the close. Past the grace a late reward is ignored and only "closed" remains.
    const Case cases[] = {
        {"reward then close", true, {Reward, Close}, {"reward", "closed"}, {"reward_received"}},
        {"close then reward within the grace", true, {Close, WaitInGrace, Reward}, {"reward", "closed"},
         {"canceled"}},
        {"close then reward after the grace", true, {Close, WaitPastGrace, Reward}, {"closed"}, {"canceled"}},
        {"close only", true, {Close, WaitPastGrace}, {"closed"}, {"canceled"}},
        {"display failed", true, {Fail}, {"closed"}, {"failed_to_display"}},
        {"no ad", false, {}, {"closed"}, {}},
        {"a second request while showing", true, {Second, Reward, Close},
         {"second closed", "reward", "closed"}, {"reward_received"}},
    };
    AdsReady(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        analytics->Clear();
        // Makes the load count checked at the end of the row cover this row only.
        ads->ClearCalls();
        ads->SetReady(AdFormat::Rewarded, rewarded, c.ready);
        std::vector<std::string> log;
        manager->ShowRewardedAndInvokeCallbacks("GET_BONUS", [&] { log.push_back("reward"); },
                                                [&] { log.push_back("closed"); });
        for (Step s : c.steps) {
            switch (s) {
                case Reward: ads->DeliverReward(rewarded); break;
                case Close: ads->DeliverHidden(AdFormat::Rewarded, rewarded); break;
                case Fail: ads->DeliverDisplayFailed(AdFormat::Rewarded, rewarded); break;
                // Half the grace leaves time for a late reward; the wait below goes 0.2 s beyond
                // it, so the request is already finished when the reward arrives.
                case WaitInGrace: world().StepSeconds(manager->rewardAfterCloseGrace / 2); break;
                case WaitPastGrace: world().StepSeconds(manager->rewardAfterCloseGrace + 0.2f); break;
                case Second:
                    // This request is closed at once, ahead of the first one's reward. "second
                    // reward" stands in no expected log, so a reward handed to the wrong request
                    // fails the row.
                    manager->ShowRewardedAndInvokeCallbacks("GET_KEYS", [&] { log.push_back("second reward"); },
                                                            [&] { log.push_back("second closed"); });
                    break;
            }
            Frame();
        }
        // Lets a closing callback still held for the grace run before the log is compared, and
        // keeps it from reaching into the next row.
        world().StepSeconds(manager->rewardAfterCloseGrace + 0.2f);
        EXPECT_EQ(log, c.log);
        EXPECT_EQ(Results("video_ads_watch"), c.watch);
        // One load after a shown ad ends (or at once without an ad).
        EXPECT_EQ(ads->LoadCount(AdFormat::Rewarded, rewarded), 1);
    }
}

TEST_F(AdRulesTest, LoadRetriesDoubleUpTo64SecondsAndStartOverAfterASuccess) {
    AdsReady(0);
    for (const auto& [format, unit] : {std::pair{AdFormat::Interstitial, inter}, std::pair{AdFormat::Rewarded, rewarded}}) {
        SCOPED_TRACE(format == AdFormat::Interstitial ? "interstitial" : "rewarded");
        // The wait doubles with each failure in a row: the sixth gives 64 s, and the seventh stays
        // there instead of going to 128.
        const float expected[] = {2, 4, 8, 16, 32, 64, 64, 64};
        for (float wait : expected) {
            ads->DeliverLoadFailed(format, unit);
            Frame();
            // The tolerance allows for loads being noticed only at whole frames.
            EXPECT_NEAR(SecondsToNextLoad(format, unit), wait, 0.1f);
        }
        // After eight failures this success must reset the count, so the next wait is 2 s and not
        // 64.
        ads->DeliverLoaded(format, unit);
        Frame();
        // A second failure while the retry waits starts no second chain.
        ads->DeliverLoadFailed(format, unit);
        ads->DeliverLoadFailed(format, unit);
        Frame();
        // Two failures were delivered, yet only one load may follow: it comes after 2 s, and a
        // further 10 s would reveal a second chain even if that one had waited 4 s.
        const int before = ads->LoadCount(format, unit);
        EXPECT_NEAR(SecondsToNextLoad(format, unit), 2, 0.1f);
        world().StepSeconds(10);
        EXPECT_EQ(ads->LoadCount(format, unit), before + 1);
        ads->DeliverLoaded(format, unit);
        Frame();
    }
    EXPECT_TRUE(world().log().Contains("Interstitial load retry 6 in 64 s"));
}

// An empty component that serves only as a hook's owner, so that destroying its object can be
// tested.
struct HookCounter : platform::Component {};

TEST_F(AdRulesTest, HooksSkipADestroyedSubscriberAndEmptyOnReset) {
    AdsReady(0);
    int kept = 0;
    int gone = 0;
    auto* keeper = world().CreateObject("Keeper").AddComponent<HookCounter>();
    platform::GameObject& doomed = world().CreateObject("Doomed");
    manager->AddRewardedHooks(*keeper, [&] { ++kept; });
    manager->AddRewardedHooks(*doomed.AddComponent<HookCounter>(), [&] { ++gone; });
    world().Destroy(doomed);
    // Lets the destruction take effect before the hooks are triggered.
    Frame();
    ads->DeliverLoaded(AdFormat::Rewarded, rewarded);
    Frame();
    manager->InvokeOnRewardedHidden();
    // One call comes from the loaded ad and one from InvokeOnRewardedHidden; the destroyed owner's
    // hook must run for neither.
    EXPECT_EQ(kept, 2);
    EXPECT_EQ(gone, 0);

    // The same two triggers follow, so a hook that survived the reset would bring the count to 4.
    manager->ResetExtraActions();
    ads->DeliverLoaded(AdFormat::Rewarded, rewarded);
    Frame();
    manager->InvokeOnRewardedHidden();
    EXPECT_EQ(kept, 2);
}

}  // namespace
