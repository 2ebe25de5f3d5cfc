// The no-internet check over a loaded level, and the privacy window.
#include <string>

#include "battle/bastion/bastion.h"
#include "framework/flow/level_manager.h"
#include "framework/popups/window_animations.h"
#include "framework/tests/flow_fixture.h"
#include "platform/core/game_object.h"
#include "platform/io/device.h"
#include "platform/services/services.h"
#include "services/ads/analytics_manager.h"
#include "services/tests/consent_answers.h"
#include "services/windows/internet_cheker.h"
#include "services/windows/privacy_window_animations.h"

namespace {

using flow_testing::FlowTest;
using Keldrath_Game::InternetCheker;

// Loads a real level with the network on or off and finds the player and the connection check in
// it. The tests then switch the network and watch who holds the player.
class ServiceWindowsTest : public FlowTest {
protected:
    // Consent and network state are set before the scene loads, so the level starts with them. The
    // function returns void because gtest's ASSERT macros require it.
    void Level(bool online) {
        services_testing::StoreConsentAnswers(world());
        world().device().reachability = online ? platform::NetworkReachability::ReachableViaLocalAreaNetwork
                                               : platform::NetworkReachability::NotReachable;
        LoadLevelScene("Level 1");
        world().StepSeconds(0.5f);
        auto* level = GameManager::CurrentLevel.get();
        ASSERT_NE(level, nullptr);
        player = Keldrath_Game::Gameplay::Bastion::Of(level->Player());
        ASSERT_NE(player, nullptr);
        // Keeps the last check found; the tests expect the scene to have one.
        for (auto* c : world().FindObjectsOfType<InternetCheker>()) check = c;
        ASSERT_NE(check, nullptr);
    }
    // Changes only what the device reports. The check notices it in the following steps, so time
    // must be stepped before looking.
    void Online(bool online) {
        world().device().reachability = online ? platform::NetworkReachability::ReachableViaLocalAreaNetwork
                                               : platform::NetworkReachability::NotReachable;
    }
    [[nodiscard]] bool WindowShown() const { return check->window && check->window->isShowed; }

    Keldrath_Game::Gameplay::Bastion* player = nullptr;
    InternetCheker* check = nullptr;
};

TEST_F(ServiceWindowsTest, ADropHoldsThePlayerUntilTheConnectionHasStayedTwoSeconds) {
    Level(false);
    EXPECT_TRUE(WindowShown());
    EXPECT_TRUE(player->IsHeldBy(check));
    EXPECT_TRUE(player->Locker());
    // Back for 1.5 s, then gone again: still shown and held.
    Online(true);
    // Shorter than the two seconds required, so the hold must remain.
    world().StepSeconds(1.5f);
    EXPECT_TRUE(player->IsHeldBy(check));
    Online(false);
    world().StepSeconds(1);
    EXPECT_TRUE(WindowShown());
    EXPECT_TRUE(player->IsHeldBy(check));
    // The count starts again from zero.
    Online(true);
    // 1.8 seconds is too short by itself, but with the earlier 1.5 it would make 3.3. The hold
    // still being there shows that the first stretch was forgotten.
    world().StepSeconds(1.8f);
    EXPECT_TRUE(player->IsHeldBy(check));
    // Now 2.3 seconds without a break, so the check lets go of the player.
    world().StepSeconds(0.5f);
    EXPECT_FALSE(player->IsHeldBy(check));
    // The hold ends first; the window gets another second to finish hiding.
    world().StepSeconds(1);
    EXPECT_FALSE(WindowShown());
    // The consent flow, offline since the start, still holds the player: the
    // connection found does not unlock it.
    ASSERT_TRUE(AnalyticsManager::Instance);
    EXPECT_TRUE(AnalyticsManager::Instance->lockUI);
    EXPECT_TRUE(player->Locker());
    // Once the consent flow has finished, no hold is left and the player is unlocked.
    world().StepSeconds(5);
    EXPECT_FALSE(AnalyticsManager::Instance->lockUI);
    EXPECT_FALSE(player->Locker());
}

TEST_F(ServiceWindowsTest, AConnectionAtStartLeavesOtherHoldsAlone) {
    Level(true);
    EXPECT_FALSE(WindowShown());
    EXPECT_FALSE(player->IsHeldBy(check));
    // Someone else (consent, a popup) holds the player: the check keeps out.
    static const char other = 0;
    // A hold is identified by its address, not by the value stored there. Release must be given
    // the same address.
    player->Hold(&other);
    // Started by hand while another hold is in place; three seconds are more than the check's two,
    // so it has had time to act.
    check->StartCheck();
    world().StepSeconds(3);
    EXPECT_FALSE(player->IsHeldBy(check));
    EXPECT_TRUE(player->Locker());
    player->Release(&other);
    EXPECT_FALSE(player->Locker());
}

TEST_F(ServiceWindowsTest, TheCheckWithItsWindowHiddenReleasesItsOwnHold) {
    Level(false);
    ASSERT_TRUE(player->IsHeldBy(check));
    // Hides the window from outside while the check still holds the player, so the hold can no
    // longer depend on the window being closed by the check.
    check->window->HideWindow(true);
    world().StepSeconds(1);
    Online(true);
    // Far less than two seconds: with its window already hidden, the check releases without the
    // usual waiting time.
    world().StepSeconds(0.2f);
    EXPECT_FALSE(player->IsHeldBy(check));
}

TEST_F(ServiceWindowsTest, ThePrivacyWindowStartsHiddenAndOpensThePolicy) {
    Level(true);
    auto* privacy = Keldrath_Game::PrivacyWindowAnimations::Instance.get();
    ASSERT_NE(privacy, nullptr);
    // The instance can be reached although its object is inactive, and OpenURL below works in that
    // state too.
    EXPECT_FALSE(privacy->gameObject().activeSelf());
    privacy->OpenURL();
    EXPECT_EQ(world().device().openedUrls().back(), platform::ServicesOf(world()).keys().privacyPolicyLink);
}

}  // namespace
