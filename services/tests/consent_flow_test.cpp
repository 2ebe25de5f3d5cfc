// The consent flow over the local consent platform: which windows show,
// which answers are stored, when the flow finishes, and that every way a step
// can end lets the game go on.
#include <fstream>
#include <string>

#include "content/consent_window.h"
#include "framework/tests/logged_world_test.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/io/device.h"
#include "platform/io/stored_settings.h"
#include "platform/services/local_consent_platform.h"
#include "platform/testing/scripted_ad_mediation.h"
#include "platform/testing/scripted_attribution.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "services/ads/analytics_manager.h"
#include "services/consent/gdpr_window_controller.h"
#include "services/consent/user_consent_manager.h"
#include "services/tests/consent_answers.h"

namespace {

using platform::LocalConsentPlatform;
using UCM::UserConsentContext;
using UCM::UserConsentManager;

class ConsentFlowTest : public Keldrath_Game::testing::LoggedWorldTest {
protected:
    // The window is registered with the world before any flow starts, since the flow opens it from
    // there. A test that restarts its world afterwards does not get this registration again.
    void SetUp() override {
        LoggedWorldTest::SetUp();
        content::RegisterConsentWindow(world());
    }

    // What one run of the flow showed and how long it took. The time is in seconds from the start
    // of the flow and means something only when finished is true.
    struct Outcome {
        bool windowShown = false;
        int layers = 0;
        bool finished = false;
        float finishedAt = -1;
    };

    // Plays the user: it starts the flow, steps frame by frame and accepts the window as soon as
    // it appears. The loop ends when the flow finishes or after the given seconds; the default of
    // 25 leaves room for the slowest case, which may take 20.5.
    Outcome Run(LocalConsentPlatform::Settings platformSettings, bool pressAccept = true, float seconds = 25) {
        auto& cmp = platform::ServicesOf(world()).Install<LocalConsentPlatform>(world().dispatcher(), platformSettings);
        Outcome out;
        UserConsentManager::Instance().StartFlow([this, &out] {
            out.finished = true;
            // This is the absolute clock; the start time is subtracted after the loop.
            out.finishedAt = world().time().unscaledTime;
        });
        const float start = world().time().unscaledTime;
        while (world().time().unscaledTime - start < seconds && !out.finished) {
            // Asked for again in every frame, because the window appears only after some steps and
            // goes away once it is answered.
            UCM::GDPRWindowController* window = UserConsentManager::Instance().Window();
            // An accepted window can still be present for a while, and this check keeps it from
            // being clicked twice.
            if (window && !window->accepted()) {
                out.windowShown = true;
                if (pressAccept) platform::ui::Click(*window->acceptButton);
            }
            world().Step(1.0f / 60);
        }
        out.finishedAt -= start;
        out.layers = cmp.firstLayerShows();
        return out;
    }
    [[nodiscard]] bool Stored(const char* key) { return world().settings().HasKey(key); }
};

TEST_F(ConsentFlowTest, WindowsAnswersAndFinishTimeFollowTheStoredAnswersAndThePlatform) {
    struct Case {
        const char* name;
        bool gdprStored;
        bool cmpStored;
        std::string country;
        enum { Ready, Error, NeverReady, Closed, DenyAll, Offline } platform;
        bool window;
        int layers;
        bool cmpAfter;
        // Together with notBefore this brackets the finish time, so a wait that ends too early
        // fails as well as one that never ends.
        float finishedBy;  // seconds
        float notBefore;
    };
    // The platform's layer depends on the country and on a stored answer: a first start in "BR"
    // shows none, but a second start there with a stored platform answer shows one. The two long
    // cases are the waits that run out, about 20 s for a platform that never gets ready and about
    // 10 s when offline.
    const Case cases[] = {
        {"first start in a listed country", false, false, "DE", Case::Ready, true, 1, true, 1, 0},
        {"first start elsewhere", false, false, "BR", Case::Ready, true, 0, false, 1, 0},
        {"second start", true, true, "BR", Case::Ready, false, 1, true, 1, 0},
        {"GDPR answered, elsewhere", true, false, "BR", Case::Ready, false, 0, false, 1, 0},
        {"platform start error", false, false, "DE", Case::Error, true, 0, false, 1, 0},
        {"platform never ready", false, false, "DE", Case::NeverReady, true, 0, false, 20.5f, 19.9f},
        {"layer closed unanswered", false, false, "DE", Case::Closed, true, 1, false, 1, 0},
        {"deny all", false, false, "DE", Case::DenyAll, true, 1, true, 1, 0},
        {"offline", false, false, "DE", Case::Offline, true, 0, false, 10.5f, 9.9f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp once, so that world is taken down and a new one
        // built for each case. Otherwise the answers stored by one case would suppress the window
        // in the next. The last world is left for the framework's own TearDown.
        TearDown();
        SetUp();
        // Stored answers must be in place before Run starts the flow, which reads them to decide
        // what to show.
        if (c.gdprStored) world().settings().SetInt(UserConsentContext::StoredConsentKey, 1);
        if (c.cmpStored) world().settings().SetInt(UserConsentContext::StoredCmpKey, 1);
        LocalConsentPlatform::Settings s;
        s.countryCode = c.country;
        s.failStart = c.platform == Case::Error;
        s.neverReady = c.platform == Case::NeverReady;
        s.closeLayerUnanswered = c.platform == Case::Closed;
        if (c.platform == Case::DenyAll) s.answer = platform::ConsentChoice::DenyAll;
        if (c.platform == Case::Offline) s.online = [] { return false; };
        const Outcome out = Run(s);
        EXPECT_EQ(out.windowShown, c.window);
        EXPECT_EQ(out.layers, c.layers);
        EXPECT_TRUE(out.finished);
        EXPECT_LE(out.finishedAt, c.finishedBy);
        EXPECT_GE(out.finishedAt, c.notBefore);
        EXPECT_TRUE(Stored(UserConsentContext::StoredConsentKey));
        // A layer closed without an answer stores nothing, whereas "deny all" is an answer and is
        // stored.
        EXPECT_EQ(Stored(UserConsentContext::StoredCmpKey), c.cmpAfter);
        // The GDPR answer is kept apart from the platform's, so it stays true even where the
        // platform was told to deny all.
        EXPECT_EQ(UserConsentManager::Instance().GdprConsent(), true);
    }
}

TEST_F(ConsentFlowTest, AWindowThatGoesAwayUnansweredStillEndsTheFlow) {
    auto& cmp = platform::ServicesOf(world()).Install<LocalConsentPlatform>(world().dispatcher());
    (void)cmp;
    bool finished = false;
    UserConsentManager::Instance().StartFlow([&] { finished = true; });
    // Long enough for the window to open, and nothing clicks it.
    world().StepSeconds(0.2f);
    UCM::GDPRWindowController* window = UserConsentManager::Instance().Window();
    ASSERT_NE(window, nullptr);
    // Destroying the root takes the whole window away, not just the object that carries the
    // controller.
    world().Destroy(window->gameObject().transform().root().gameObject());
    world().StepSeconds(1);
    EXPECT_TRUE(finished);
    // With no stored answer, the window is shown again at the next start.
    EXPECT_FALSE(Stored(UserConsentContext::StoredConsentKey));
    EXPECT_TRUE(world().log().Contains("GdprStep failed; the flow goes on"));
}

TEST_F(ConsentFlowTest, TheWindowShowsTheLanguageWithTheCompanyAndOpensItsLinks) {
    struct Case {
        const char* locale;
        const char* header;
        const char* font;
        bool rtl;
    };
    // "de-AT" is served by the German text through the language part alone, and the unknown
    // "xx-YY" falls back to English. Thai and Hindi need fonts of their own, while Arabic keeps
    // the default font and switches the text direction.
    const Case cases[] = {
        {"en-US", "Your privacy", "default", false},
        {"de-AT", "Deine Privatsphäre", "default", false},
        {"th", "ความเป็นส่วนตัวของคุณ", "thai", false},
        {"hi-IN", "आपकी गोपनीयता", "hindi", false},
        {"ar-EG", "خصوصيتك", "default", true},
        {"xx-YY", "Your privacy", "default", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        // The locale has to be set before the window opens, as the texts are expected to be in
        // place with no frame in between.
        world().device().locale = c.locale;
        // Opens the window directly, without StartFlow, so no consent platform has to be
        // installed.
        auto task = UserConsentManager::Instance().ShowGdprWindow(true);
        UCM::GDPRWindowController* window = UserConsentManager::Instance().Window();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->headerLabel->text(), c.header);
        EXPECT_EQ(window->descriptionLabel->font, c.font);
        EXPECT_EQ(window->descriptionLabel->isRightToLeftText, c.rtl);
        EXPECT_NE(window->descriptionLabel->text().find("Velqorin Games"), std::string::npos);
        // Finding the company's name is not enough; the marker it replaces must be gone too.
        EXPECT_EQ(window->descriptionLabel->text().find("<companyname>"), std::string::npos);
        EXPECT_FALSE(window->languageLabel->gameObject().activeSelf());
        platform::ui::Click(*window->privacyButton);
        EXPECT_EQ(world().device().openedUrls().back(), "https://velqorin.example/privacy");
        platform::ui::Click(*window->acceptButton);
        // Gives the window time to close. The manager must have let go of it before the next case
        // opens another.
        world().StepSeconds(0.1f);
        EXPECT_TRUE(task->done);
        EXPECT_EQ(UserConsentManager::Instance().Window(), nullptr);
    }
    // From the options screen the stored answer is not written.
    EXPECT_FALSE(Stored(UserConsentContext::StoredConsentKey));
    EXPECT_TRUE(world().log().Contains("Can't find language with iso xx-YY!"));
}

TEST_F(ConsentFlowTest, TheWindowSurvivesTheChangeOfScene) {
    platform::ServicesOf(world()).Install<LocalConsentPlatform>(world().dispatcher());
    world().scenes().Register("A", [](platform::Scene&) {});
    world().scenes().Register("B", [](platform::Scene&) {});
    world().scenes().LoadScene("A");
    world().Step(1.0f / 60);
    bool finished = false;
    UserConsentManager::Instance().StartFlow([&] { finished = true; });
    world().StepSeconds(0.2f);
    // The scene changes while the window is open and unanswered, which is when losing it would
    // leave the flow without an answer.
    world().scenes().LoadScene("B");
    world().StepSeconds(0.2f);
    // Fetched only after the change, so the click goes to the window that the manager still holds.
    UCM::GDPRWindowController* window = UserConsentManager::Instance().Window();
    ASSERT_NE(window, nullptr);
    platform::ui::Click(*window->acceptButton);
    world().StepSeconds(1);
    EXPECT_TRUE(finished);
    EXPECT_TRUE(UserConsentManager::Instance().GdprConsent());
}

TEST_F(ConsentFlowTest, MissingSettingsEndTheFlowAtOnce) {
    const auto empty = dataDir_ / "no_assets";
    std::filesystem::create_directories(empty);
    platform::WorldOptions options = Options();
    options.assetsDir = empty;
    // The assets directory is an option of the world, so the world has to be built again to take
    // the empty one.
    RestartWorld(options);
    bool finished = false;
    UserConsentManager::Instance().StartFlow([&] { finished = true; });
    // No frame is stepped: the callback runs inside StartFlow, so a caller must be ready for it
    // before that call returns.
    EXPECT_TRUE(finished);
    EXPECT_TRUE(world().log().Contains("Can't find User Consent Settings under Resources folder!"));
}

TEST_F(ConsentFlowTest, ConsentUnlocksThenTheServicesStartASecondLaterAlsoWhilePaused) {
    auto& ads = platform::ServicesOf(world()).Install<platform::ScriptedAdMediation>(world().dispatcher());
    auto& attribution = platform::ServicesOf(world()).Install<platform::ScriptedAttribution>();
    platform::ServicesOf(world()).Install<LocalConsentPlatform>(world().dispatcher());
    // Stops scaled time, so the flow and the delay after it can only advance on unscaled time.
    world().time().timeScale = 0;
    auto* manager = world().CreateObject("AnalyticsManager").AddComponent<AnalyticsManager>();
    world().StepSeconds(0.5f);
    // The interface stays locked for as long as the window is unanswered.
    EXPECT_TRUE(manager->lockUI);
    UCM::GDPRWindowController* window = UserConsentManager::Instance().Window();
    ASSERT_NE(window, nullptr);
    platform::ui::Click(*window->acceptButton);
    // Minus one means still locked. The loop allows 120 frames, or two seconds, for the unlock.
    float unlockedAt = -1;
    for (int i = 0; i < 120 && unlockedAt < 0; ++i) {
        world().Step(1.0f / 60);
        if (!manager->lockUI) unlockedAt = world().time().unscaledTime;
    }
    ASSERT_GE(unlockedAt, 0);
    EXPECT_EQ(attribution.starts(), 0);
    // 0.9 s after the unlock is still too early, and 0.2 s more makes 1.1 s, so the one-second
    // delay is pinned from both sides.
    world().StepSeconds(0.9f);
    EXPECT_EQ(attribution.starts(), 0);
    world().StepSeconds(0.2f);
    EXPECT_EQ(attribution.starts(), 1);
    EXPECT_EQ(ads.sdkKey(), platform::ServicesOf(world()).keys().adSdkKey);
    // The accepted answer must have reached the ad SDK along with its key.
    EXPECT_TRUE(ads.HasUserConsent());
}

}  // namespace
