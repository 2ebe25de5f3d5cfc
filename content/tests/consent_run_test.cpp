// A first start of the headless game: the consent window, pressed through
// the input system by the idle runner's stand-in, unlocks the player; offline
// the player unlocks once the consent platform has given up.
#include <gtest/gtest.h>

#include <fstream>

#include "content/consent_auto_accept.h"
#include "content/game_content.h"
#include "platform/core/world.h"
#include "platform/io/device.h"
#include "platform/services/service_faults.h"
#include "platform/services/services.h"
#include "platform/tests/world_fixture.h"
#include "services/ads/analytics_manager.h"
#include "services/consent/gdpr_window_controller.h"
#include "services/consent/user_consent_manager.h"

namespace {

// Boots the registered game content in a test world and measures, in unscaled time, how long the
// player's UI stays locked behind the consent window. Boot can first put a fault script into the
// data folder, and SecondsUntil then steps frames of 1/60 second until a condition holds. The
// tests watch the consent manager's window and answer together with the analytics manager's lock.
class ConsentRunTest : public platform::testing::WorldTest {
protected:
    void Boot(const char* faults = nullptr) {
        if (faults) {
            std::ofstream(dataDir_ / platform::ServiceFaults::kFileName) << faults;
            // The fixture's world already exists when the faults are written, so a new one has to
            // start with the file in place.
            RestartWorld();
        }
        content::RegisterGameContent(world());
        content::InstallConsentAutoAccept(world());
        world().scenes().LoadScene(content::kBootScene);
    }
    // Seconds of real time until `pred` holds (-1: not within `limit`).
    template <class Pred>
    float SecondsUntil(Pred pred, float limit) {
        const float start = world().time().unscaledTime;
        while (!pred()) {
            // A condition that already holds gives 0, so callers check for at least 0 and not for
            // a positive time.
            if (world().time().unscaledTime - start > limit) return -1;
            world().Step(1.0f / 60);
        }
        return world().time().unscaledTime - start;
    }
    // A missing manager counts as locked, so the early boot frames can't pass for an unlocked
    // player.
    static bool Unlocked() { return AnalyticsManager::Instance && !AnalyticsManager::Instance->lockUI; }
};

TEST_F(ConsentRunTest, TheStandInAcceptsASecondAfterTheWindowShowsAndASecondStartSkipsIt) {
    Boot();
    ASSERT_GE(SecondsUntil([] { return UCM::UserConsentManager::Instance().Window() != nullptr; }, 10), 0);
    const float accepted = SecondsUntil([] { return UCM::UserConsentManager::Instance().GdprConsent(); }, 5);
    EXPECT_GE(accepted, 1.0f);
    EXPECT_LE(accepted, 1.3f);
    EXPECT_GE(SecondsUntil(Unlocked, 2), 0);
    // Unlocking comes before the ads are ready: they are still uninitialized here and must be up
    // 1.5 seconds later.
    EXPECT_EQ(platform::ServicesOf(world()).ads().IsInitialized(), false);
    world().StepSeconds(1.5f);
    EXPECT_TRUE(platform::ServicesOf(world()).ads().IsInitialized());

    // Same data folder, a new start: no window.
    RestartWorld();
    Boot();
    EXPECT_GE(SecondsUntil(Unlocked, 5), 0);
    EXPECT_TRUE(world().log().Contains("Found GDPR consent, skip the step."));
}

TEST_F(ConsentRunTest, OfflineThePlayerUnlocksWhenTheConsentPlatformGivesUp) {
    Boot(R"({"network_down": [[0, 60]]})");
    const float unlocked = SecondsUntil(Unlocked, 30);
    EXPECT_GE(unlocked, 10.0f);
    EXPECT_LE(unlocked, 13.0f);
    EXPECT_TRUE(UCM::UserConsentManager::Instance().GdprConsent());
    // Still offline at the end, so the unlock did not come from the network returning.
    EXPECT_FALSE(world().device().IsOnline());
}

TEST_F(ConsentRunTest, AWindowNobodyPressesKeepsThePlayerLocked) {
    Boot(R"({"gdpr_never_pressed": true})");
    // Here -1 is the wanted result. The window check after it tells a waiting player from a boot
    // that never got as far as asking.
    EXPECT_EQ(SecondsUntil(Unlocked, 10), -1);
    EXPECT_NE(UCM::UserConsentManager::Instance().Window(), nullptr);
}

}  // namespace
