#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/services/local_ad_mediation.h"
#include "platform/testing/scripted_ad_mediation.h"
#include "platform/services/services.h"
#include "platform/tests/world_fixture.h"

namespace platform {
namespace {

using testing::WorldTest;

// Every notification of an ad service as one line, in arrival order.
struct AdRecorder {
    // Each line is the format's prefix, the event, the unit and any extra value, such as
    // "rewarded.reward:r:coins:5".
    std::vector<std::string> log;

    // The handlers keep this recorder's address, so it must not move and must outlive the last
    // delivery. Attach it before the calls under test, or their early events go unrecorded.
    void Attach(IAdMediation& ads) {
        ads.OnInitialized().Add([this] { log.push_back("initialized"); });
        for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded}) {
            AdEvents& e = ads.Events(f);
            // Captured by value in each handler, as this string ends with the loop pass while the
            // handlers live on.
            const std::string p = f == AdFormat::Interstitial ? "inter." : "rewarded.";
            e.loaded.Add([this, p](const std::string& u, const AdInfo&) { log.push_back(p + "loaded:" + u); });
            e.loadFailed.Add([this, p](const std::string& u, const AdError& err) {
                log.push_back(p + "loadFailed:" + u + ":" + std::to_string(err.code));
            });
            e.displayed.Add([this, p](const std::string& u, const AdInfo&) { log.push_back(p + "displayed:" + u); });
            e.displayFailed.Add([this, p](const std::string& u, const AdError& err, const AdInfo&) {
                log.push_back(p + "displayFailed:" + u + ":" + std::to_string(err.code));
            });
            e.clicked.Add([this, p](const std::string& u, const AdInfo&) { log.push_back(p + "clicked:" + u); });
            e.hidden.Add([this, p](const std::string& u, const AdInfo&) { log.push_back(p + "hidden:" + u); });
            e.rewardReceived.Add([this, p](const std::string& u, const AdReward& r, const AdInfo&) {
                log.push_back(p + "reward:" + u + ":" + r.label + ":" + std::to_string(r.amount));
            });
            // Only the placement is logged, not the amount, so the revenue figure a test passes in
            // is not compared.
            e.revenuePaid.Add([this, p](const std::string& u, const AdInfo& info) {
                log.push_back(p + "revenue:" + u + ":" + info.placement);
            });
        }
    }
};

class ServicesAdMediationTest : public WorldTest {};

TEST_F(ServicesAdMediationTest, ScriptedDeliversInTheOrderTheTestChooses) {
    struct Case {
        const char* name;
        // Runs after the show and makes the deliveries; their order here is the order expected in
        // the log.
        std::function<void(ScriptedAdMediation&)> script;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"reward then close",
         [](ScriptedAdMediation& a) {
             a.DeliverDisplayed(AdFormat::Rewarded, "r");
             a.DeliverReward("r", {"coins", 5});
             a.DeliverHidden(AdFormat::Rewarded, "r");
         },
         {"rewarded.displayed:r", "rewarded.reward:r:coins:5", "rewarded.hidden:r"}},
        {"reward after close",
         [](ScriptedAdMediation& a) {
             a.DeliverDisplayed(AdFormat::Rewarded, "r");
             a.DeliverHidden(AdFormat::Rewarded, "r");
             a.DeliverReward("r", {"coins", 5});
         },
         {"rewarded.displayed:r", "rewarded.hidden:r", "rewarded.reward:r:coins:5"}},
        {"close without reward",
         [](ScriptedAdMediation& a) {
             a.DeliverDisplayed(AdFormat::Rewarded, "r");
             a.DeliverClicked(AdFormat::Rewarded, "r");
             a.DeliverHidden(AdFormat::Rewarded, "r");
         },
         {"rewarded.displayed:r", "rewarded.clicked:r", "rewarded.hidden:r"}},
        {"display failure",
         [](ScriptedAdMediation& a) { a.DeliverDisplayFailed(AdFormat::Rewarded, "r"); },
         {"rewarded.displayFailed:r:" + std::to_string(AdError::kDisplayFailed)}},
        {"revenue carries the show's placement",
         [](ScriptedAdMediation& a) { a.DeliverRevenue(AdFormat::Rewarded, "r", 0.02); },
         {"rewarded.revenue:r:GET_BONUS"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh double for each case, so neither readiness nor undelivered results carry over
        // from the one before.
        auto& ads =
            platform::ServicesOf(world()).Install<ScriptedAdMediation>(world().dispatcher());
        AdRecorder rec;
        rec.Attach(ads);
        // Stands in for a finished load without raising an event, which is why no expected list
        // begins with a loaded line.
        ads.SetReady(AdFormat::Rewarded, "r", true);
        // The double remembers this placement: DeliverRevenue is given none, yet its event must
        // carry GET_BONUS.
        ads.ShowRewarded("r", "GET_BONUS");
        EXPECT_FALSE(ads.IsRewardedReady("r"));  // a shown ad is used up
        c.script(ads);
        EXPECT_TRUE(rec.log.empty());  // nothing inside the calls: results come at the drain
        // One frame is enough to deliver everything the script queued, in the order it was queued.
        world().StepFrames(1);
        EXPECT_EQ(rec.log, c.expected);
    }
}

TEST_F(ServicesAdMediationTest, ScriptedLoadFailureThenRetryAcrossFrames) {
    auto& ads = platform::ServicesOf(world()).Install<ScriptedAdMediation>(world().dispatcher());
    AdRecorder rec;
    rec.Attach(ads);

    ads.Initialize("k");
    // Loading before the SDK is ready does no harm here: the double only notes the call, and the
    // outcome waits for a delivery.
    ads.LoadRewarded("r");
    ads.DeliverInitialized("DE");
    world().StepFrames(1);
    EXPECT_TRUE(ads.IsInitialized());
    EXPECT_EQ(ads.CountryCode(), "DE");

    ads.DeliverLoadFailed(AdFormat::Rewarded, "r");
    // The extra frames show that a failed load stays failed; nothing loads again until the game
    // asks.
    world().StepFrames(3);
    EXPECT_FALSE(ads.IsRewardedReady("r"));

    ads.LoadRewarded("r");  // the game's retry
    world().StepFrames(2);
    ads.DeliverLoaded(AdFormat::Rewarded, "r");
    world().StepFrames(1);
    EXPECT_TRUE(ads.IsRewardedReady("r"));
    EXPECT_FALSE(ads.IsInterstitialReady("r"));  // readiness is per format

    EXPECT_EQ(ads.LoadCount(AdFormat::Rewarded, "r"), 2);
    // The failure was delivered without a code, so 204 is the double's default for a failed load.
    EXPECT_EQ(rec.log, (std::vector<std::string>{"initialized", "rewarded.loadFailed:r:204", "rewarded.loaded:r"}));
    // This list holds what the game asked for and not what the test delivered, so both loads
    // appear but no outcome does.
    EXPECT_EQ(ads.calls(), (std::vector<std::string>{"Initialize", "Load(Rewarded,r)", "Load(Rewarded,r)"}));
    EXPECT_EQ(ads.sdkKey(), "k");
}

TEST_F(ServicesAdMediationTest, ReplacedServiceDropsItsUndeliveredResults) {
    auto& ads = platform::ServicesOf(world()).Install<ScriptedAdMediation>(world().dispatcher());
    std::vector<std::string> seen;
    ads.Rewarded().hidden.Add([&](const std::string& u, const AdInfo&) { seen.push_back(u); });
    ads.DeliverHidden(AdFormat::Rewarded, "r");
    // The hidden event is still queued when its service is destroyed, so the queued work must not
    // reach back into it. The reference ads is dead from here on.
    platform::ServicesOf(world()).SetAds(nullptr);  // back to the local one; the double is gone
    world().StepFrames(2);
    EXPECT_TRUE(seen.empty());
    EXPECT_NE(dynamic_cast<LocalAdMediation*>(&platform::ServicesOf(world()).ads()), nullptr);
}

TEST_F(ServicesAdMediationTest, LocalRewardedPlaysInRealTimeThenRewardsAndCloses) {
    IAdMediation& ads = platform::ServicesOf(world()).ads();
    AdRecorder rec;
    rec.Attach(ads);
    world().time().timeScale = 0;  // a paused game still gets its ad

    // The key is a striking text so that the search of the log at the end cannot match it by
    // chance.
    ads.Initialize("super-secret-sdk-key");
    // Initialize finishes only at the next frame, so this load comes too early. Its failure is
    // queued behind "initialized" and arrives second.
    ads.LoadRewarded("r");  // before the SDK is ready: fails
    world().StepFrames(1);
    ASSERT_TRUE(ads.IsInitialized());
    EXPECT_EQ(rec.log, (std::vector<std::string>{
                           "initialized", "rewarded.loadFailed:r:" + std::to_string(AdError::kNotInitialized)}));
    rec.log.clear();

    ads.LoadRewarded("r");
    // The two steps bracket the load time: not ready after 0.4 s, ready after 0.6 s.
    world().StepSeconds(0.4f);
    EXPECT_FALSE(ads.IsRewardedReady("r"));
    world().StepSeconds(0.2f);
    EXPECT_TRUE(ads.IsRewardedReady("r"));

    ads.ShowRewarded("r", "GET_ABILITY");
    // Revenue is reported as soon as the ad is displayed, not when it closes.
    world().StepFrames(1);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"rewarded.loaded:r", "rewarded.displayed:r",
                                                 "rewarded.revenue:r:GET_ABILITY"}));
    world().StepSeconds(2.7f);
    EXPECT_EQ(rec.log.size(), 3u);  // still playing
    world().StepSeconds(0.4f);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"rewarded.loaded:r", "rewarded.displayed:r",
                                                 "rewarded.revenue:r:GET_ABILITY", "rewarded.reward:r:reward:1",
                                                 "rewarded.hidden:r"}));
    EXPECT_FALSE(ads.IsRewardedReady("r"));  // the game loads the next one itself
    EXPECT_FALSE(world().log().Contains("super-secret-sdk-key"));
}

// A shown ad that never answers keeps the stand-in "showing", refusing every
// later show, until the game gives up on it.
TEST_F(ServicesAdMediationTest, LocalShowThatNeverAnswersEndsWhenTheGameGivesUp) {
    auto& ads = platform::ServicesOf(world()).Install<LocalAdMediation>(world().dispatcher());
    ads.settings().showsNeverAnswer = true;
    AdRecorder rec;
    rec.Attach(ads);
    ads.Initialize("k");
    world().StepFrames(1);
    // The first letter picks the format: "r" loads a rewarded ad, "i" an interstitial.
    for (const char* unit : {"r", "i"}) ads.Load(unit[0] == 'r' ? AdFormat::Rewarded : AdFormat::Interstitial, unit);
    world().StepSeconds(1.0f);
    ads.ShowRewarded("r", "P");
    // Far longer than a normal ad plays, so no timer can be what ends the show.
    world().StepSeconds(30.0f);
    rec.log.clear();
    // The interstitial is loaded, so the refusal is due only to the rewarded ad still counted as
    // showing.
    ads.ShowInterstitial("i", "P");
    world().StepFrames(1);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"inter.displayFailed:i:" + std::to_string(AdError::kAlreadyShowing)}));

    // Frees the service for the next show. The log is cleared right after, so this test does not
    // pin down what giving up itself reports.
    ads.GiveUp(AdFormat::Rewarded, "r");
    rec.log.clear();
    ads.settings().showsNeverAnswer = false;
    // Shown without another load: the earlier refusal did not use the interstitial up.
    ads.ShowInterstitial("i", "P");
    world().StepSeconds(2.0f);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"inter.displayed:i", "inter.revenue:i:P", "inter.hidden:i"}));
    EXPECT_FALSE(ads.IsRewardedReady("r"));  // the given-up ad is used up
}

TEST_F(ServicesAdMediationTest, LocalSettingsSteerEachPath) {
    using Settings = LocalAdMediation::Settings;
    struct Case {
        const char* name;
        // Changes the one setting a case is about; the others keep the defaults of a newly
        // installed service.
        std::function<void(Settings&)> set;
        AdFormat format;
        std::vector<std::string> expected;  // after loading and showing unit "u"
    };
    // The part after the format's prefix; the case below puts "rewarded." before it.
    const std::string displayFailed = "displayFailed:u:" + std::to_string(AdError::kDisplayFailed);
    const std::vector<Case> cases = {
        {"interstitial closes after its play time", [](Settings&) {}, AdFormat::Interstitial,
         {"inter.loaded:u", "inter.displayed:u", "inter.revenue:u:P", "inter.hidden:u"}},
        {"load failure", [](Settings& s) { s.failLoads = true; }, AdFormat::Rewarded,
         {"rewarded.loadFailed:u:204", "rewarded.displayFailed:u:" + std::to_string(AdError::kNotReady)}},
        {"display failure", [](Settings& s) { s.failDisplay = true; }, AdFormat::Rewarded,
         {"rewarded.loaded:u", "rewarded." + displayFailed}},
        {"skipped: closes without reward", [](Settings& s) { s.grantReward = false; }, AdFormat::Rewarded,
         {"rewarded.loaded:u", "rewarded.displayed:u", "rewarded.revenue:u:P", "rewarded.hidden:u"}},
        {"reward after close", [](Settings& s) { s.rewardBeforeClose = false; }, AdFormat::Rewarded,
         {"rewarded.loaded:u", "rewarded.displayed:u", "rewarded.revenue:u:P", "rewarded.hidden:u",
          "rewarded.reward:u:reward:1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& ads = platform::ServicesOf(world()).Install<LocalAdMediation>(world().dispatcher());
        // Must come before the load, since failLoads acts there already.
        c.set(ads.settings());
        AdRecorder rec;
        rec.Attach(ads);
        ads.Initialize("k");
        world().StepFrames(1);
        ads.Load(c.format, "u");
        // Longer than the load time, so the load has either succeeded or failed before the show.
        world().StepSeconds(1.0f);
        // Called even when the load failed: that case expects the show to be answered with
        // kNotReady rather than with silence.
        ads.Show(c.format, "u", "P");
        // Covers the longest path, a rewarded ad of about 3 s with its reward after the close.
        world().StepSeconds(4.0f);
        // Stops here on an empty log, because front() and erase() below need an element.
        ASSERT_FALSE(rec.log.empty());
        EXPECT_EQ(rec.log.front(), "initialized");
        // Every case starts with this line, so it is checked once and removed, leaving only the
        // load and show results to compare.
        rec.log.erase(rec.log.begin());
        EXPECT_EQ(rec.log, c.expected);
    }
}

}  // namespace
}  // namespace platform
