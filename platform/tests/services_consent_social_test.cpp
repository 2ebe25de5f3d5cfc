/*
 * Runs the consent and social services inside a test world, where answers arrive as frames are
 * stepped. A test takes the world's service or installs another one, makes a request with
 * callbacks that write into locals, steps frames and then reads those locals. The local consent
 * service answers by itself on the next frame, while the scripted services stay silent until the
 * test delivers an answer. The callbacks hold references to locals, so the frames must be stepped
 * while those locals are still in scope.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/services/local_consent_platform.h"
#include "platform/testing/scripted_consent_platform.h"
#include "platform/testing/scripted_social_platform.h"
#include "platform/services/services.h"
#include "platform/tests/world_fixture.h"

namespace platform {
namespace {

using testing::WorldTest;

class ServicesConsentSocialTest : public WorldTest {};

TEST_F(ServicesConsentSocialTest, LocalConsentPassesAHeadlessRunByItself) {
    IConsentPlatform& cmp = platform::ServicesOf(world()).consent();
    ConsentOptions options;
    options.settingsId = "settings-id";
    cmp.Configure(options);
    std::optional<ConsentReadyStatus> ready;
    // The error callback fails the test if it ever runs. The ready callback must not run inside
    // Start itself, which the check before the frame step pins down.
    cmp.Start([&](const ConsentReadyStatus& s) { ready = s; }, [](const std::string&) { FAIL(); });
    EXPECT_FALSE(ready);
    world().StepFrames(1);
    ASSERT_TRUE(ready);
    EXPECT_TRUE(ready->shouldCollectConsent);
    EXPECT_EQ(ready->countryCode, "US");
    // The status has three outcomes: false is a known service without consent, true is one with
    // it, and nullopt is a name the platform does not know.
    EXPECT_EQ(cmp.ConsentStatus("Analytics"), false);

    std::optional<ConsentResponse> response;
    cmp.ShowFirstLayer([&](const ConsentResponse& r) { response = r; });
    world().StepFrames(1);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->choice, ConsentChoice::AcceptAll);
    // The loop would also pass on an empty list, so the check by name after it is what proves that
    // a service went from false to true.
    for (const ServiceConsent& c : response->consents) EXPECT_TRUE(c.status) << c.name;
    EXPECT_EQ(cmp.ConsentStatus("Analytics"), true);
    EXPECT_EQ(cmp.ConsentStatus("Unknown Service"), std::nullopt);

    // Answered: a later start need not collect again, until a reset.
    cmp.Start([&](const ConsentReadyStatus& s) { ready = s; }, nullptr);
    world().StepFrames(1);
    // The optional still held the first answer, where the flag was true, so false here proves that
    // the second start delivered a new one.
    EXPECT_FALSE(ready->shouldCollectConsent);
    cmp.Reset();
    EXPECT_EQ(cmp.ConsentStatus("Analytics"), false);
}

TEST_F(ServicesConsentSocialTest, LocalConsentAnswersAsSet) {
    struct Case {
        ConsentChoice answer;
        std::map<std::string, bool> custom;
        bool analytics;
        bool ads;
    };
    // The custom answer names Analytics only, so Ad Mediation shows that a service left out of the
    // map counts as denied.
    for (const Case& c : {Case{ConsentChoice::DenyAll, {}, false, false},
                          Case{ConsentChoice::Custom, {{"Analytics", true}}, true, false}}) {
        auto& cmp =
            platform::ServicesOf(world()).Install<LocalConsentPlatform>(world().dispatcher());
        // Each case works on a newly installed platform, so no answer carries over from the case
        // before. The settings belong to the concrete type that Install returns, not to the
        // interface.
        cmp.settings().answer = c.answer;
        cmp.settings().customAnswer = c.custom;
        std::optional<ConsentResponse> response;
        cmp.ShowFirstLayer([&](const ConsentResponse& r) { response = r; });
        world().StepFrames(1);
        ASSERT_TRUE(response);
        EXPECT_EQ(response->choice, c.answer);
        EXPECT_EQ(cmp.ConsentStatus("Analytics"), c.analytics);
        EXPECT_EQ(cmp.ConsentStatus("Ad Mediation"), c.ads);
    }
    auto& failing =
        platform::ServicesOf(world()).Install<LocalConsentPlatform>(world().dispatcher());
    failing.settings().failStart = true;
    std::string error;
    // The roles are swapped here: the ready callback must not run, and the error must arrive with
    // a text.
    failing.Start([](const ConsentReadyStatus&) { FAIL(); }, [&](const std::string& e) { error = e; });
    world().StepFrames(1);
    EXPECT_FALSE(error.empty());
}

TEST_F(ServicesConsentSocialTest, ScriptedConsentWaitsForTheTest) {
    auto& cmp =
        platform::ServicesOf(world()).Install<ScriptedConsentPlatform>(world().dispatcher());
    std::vector<std::string> log;
    ConsentOptions options;
    options.settingsId = "s";
    options.consentMediation = true;
    cmp.Configure(options);
    cmp.Start([&](const ConsentReadyStatus& s) { log.push_back("ready:" + s.countryCode); },
              [&](const std::string& e) { log.push_back("error:" + e); });
    cmp.ShowFirstLayer([&](const ConsentResponse& r) { log.push_back("answer:" + std::to_string(r.consents.size())); });
    world().StepFrames(10);  // a platform that never answers
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(cmp.firstLayerShowing());

    // The answer may come before the ready status.
    cmp.DeliverResponse({ConsentChoice::Custom, {{"t1", "Analytics", true}, {"t2", "Ads", false}}});
    // The ready status settles the start, so the error delivered next must not add "error:late" to
    // the log.
    cmp.DeliverReady({false, true, {{"t1", "Analytics", true}, {"t2", "Ads", false}}, "FR", ""});
    cmp.DeliverError("late");  // after ready: nobody listens any more
    world().StepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"answer:2", "ready:FR"}));
    EXPECT_EQ(cmp.ConsentStatus("Ads"), false);
    EXPECT_EQ(cmp.CountryCode(), "FR");
    EXPECT_TRUE(cmp.options().consentMediation);
    // Only requests are recorded here, in the order they were made; the test's own Deliver calls
    // do not appear.
    EXPECT_EQ(cmp.calls(), (std::vector<std::string>{"Configure", "Start", "ShowFirstLayer"}));
}

TEST_F(ServicesConsentSocialTest, SocialInitHideAndFailure) {
    ISocialPlatform& local = platform::ServicesOf(world()).social();
    bool initDone = false;
    local.Init([&] { initDone = true; }, nullptr);
    world().StepFrames(1);
    EXPECT_TRUE(initDone);
    EXPECT_TRUE(local.IsInitialized());

    auto& social =
        platform::ServicesOf(world()).Install<ScriptedSocialPlatform>(world().dispatcher());
    std::vector<std::string> log;
    // The entry is built when the callback runs, so it shows the state a game would see then. A
    // failed init still calls back, which is how completing with false yields "init:failed".
    social.Init([&] { log.push_back(social.IsInitialized() ? "init:ok" : "init:failed"); },
                [&](bool shown) { log.push_back(shown ? "shown" : "hidden"); });
    // The flag means shown, so false logs "hidden". Both events reach the callback ahead of the
    // init result.
    social.DeliverHide(false);
    social.DeliverHide(true);
    social.CompleteInit(false);
    world().StepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"hidden", "shown", "init:failed"}));

    social.SetThrowOnInit(true);
    // An Init that throws is still recorded, hence the two Init entries in the call list below.
    EXPECT_THROW(social.Init(nullptr, nullptr), std::runtime_error);
    social.SetInitialized(true);
    social.ActivateApp();
    EXPECT_EQ(social.activations(), 1);
    EXPECT_EQ(social.calls(), (std::vector<std::string>{"Init", "Init", "ActivateApp"}));
}

}  // namespace
}  // namespace platform
