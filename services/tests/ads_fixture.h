/*
 * Sets up a world whose ad, analytics and attribution services are scripted, so a test plays the
 * SDK's part by hand and reads back what the manager sent. SetUp installs the services and stores
 * the consent answers before it creates the manager, which therefore finds both in place. A test
 * that shows ads calls AdsReady first, then triggers a show and delivers the SDK's callbacks
 * itself. The query helpers only read the shows and events recorded so far.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/flow/game_manager.h"
#include "framework/tests/logged_world_test.h"
#include "platform/core/world.h"
#include "platform/testing/scripted_ad_mediation.h"
#include "platform/testing/scripted_analytics.h"
#include "platform/testing/scripted_attribution.h"
#include "platform/services/services.h"
#include "services/ads/analytics_manager.h"
#include "services/tests/consent_answers.h"

namespace services_testing {

// A live AnalyticsManager over the scripted ad SDK, event analytics, app
// analytics and attribution, with an open log gate.
class AdsTest : public Keldrath_Game::testing::LoggedWorldTest {
protected:
    void SetUp() override {
        LoggedWorldTest::SetUp();
        auto& services = platform::ServicesOf(world());
        ads = &services.Install<platform::ScriptedAdMediation>(world().dispatcher());
        analytics = &services.Install<platform::ScriptedAnalytics>(world().dispatcher());
        app = &services.InstallAppAnalytics<platform::ScriptedAnalytics>(world().dispatcher());
        attribution = &services.Install<platform::ScriptedAttribution>();
        inter = services.keys().interstitialAdUnitAndroid;
        rewarded = services.keys().rewardedAdUnitAndroid;
        // Without stored answers the consent flow would wait for a click on its window, and the
        // SDKs would not start within the time AdsReady allows.
        StoreConsentAnswers(world());
        manager = world().CreateObject("AnalyticsManager").AddComponent<AnalyticsManager>();
        world().Step(kFrame);
    }
    // The ad SDK up with both ads ready, then `seconds` of play.
    void AdsReady(float seconds = 0) {
        // The SDKs start one second after consent ends, so 1.1 s passes that point before
        // initialization is reported.
        world().StepSeconds(1.1f);
        ads->DeliverInitialized();
        world().Step(kFrame);
        ads->SetReady(platform::AdFormat::Interstitial, inter, true);
        ads->SetReady(platform::AdFormat::Rewarded, rewarded, true);
        world().StepSeconds(seconds);
    }
    void Frame() { world().Step(kFrame); }
    [[nodiscard]] int Shows(platform::AdFormat format) const {
        int n = 0;
        for (const auto& s : ads->shows())
            if (s.format == format) ++n;
        return n;
    }
    // Gives an empty string when the event was never logged, lacks the parameter or holds a value
    // that is not a string.
    [[nodiscard]] std::string Text(const std::string& event, const std::string& param) const {
        const auto* logged = analytics->Last(event);
        const auto* value = logged ? logged->Find(param) : nullptr;
        return value && std::holds_alternative<std::string>(*value) ? std::get<std::string>(*value) : "";
    }
    [[nodiscard]] std::vector<std::string> Results(const std::string& event) const {
        std::vector<std::string> out;
        for (const auto& e : analytics->events())
            if (e.name == event) {
                const auto* v = e.Find("result");
                // Unlike Text, this throws when "result" is present but not a string; a missing
                // one adds an empty entry, so the list keeps one entry per event.
                out.push_back(v ? std::get<std::string>(*v) : "");
            }
        return out;
    }

    static constexpr float kFrame = 1.0f / 60;
    platform::ScriptedAdMediation* ads = nullptr;
    platform::ScriptedAnalytics* analytics = nullptr;
    platform::ScriptedAnalytics* app = nullptr;
    platform::ScriptedAttribution* attribution = nullptr;
    std::string inter;
    std::string rewarded;
    AnalyticsManager* manager = nullptr;
};

}  // namespace services_testing
