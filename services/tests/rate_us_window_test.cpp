// When the rate-us window may show, and what a rating does.
#include <string>

#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/io/clock.h"
#include "platform/io/device.h"
#include "platform/testing/scripted_analytics.h"
#include "platform/services/services.h"
#include "platform/tests/world_fixture.h"
#include "platform/text/date_time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "services/ads/analytics_manager.h"
#include "services/windows/rate_us_window.h"

namespace {

using Keldrath_Game::UI::RateUsWindow;
using Template::Managers::GameManager;

// Builds the rate-us window by hand as a small object tree: a root with the RateUsWindow
// component, and a body holding the tip, the stars and the rate button. Each test starts at level
// 3 with a fixed clock, so only the condition it changes can alter the outcome.
class RateUsWindowTest : public platform::testing::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        analytics = &platform::ServicesOf(world()).Install<platform::ScriptedAnalytics>(
            world().dispatcher());
        GameManager::GameData = Template::Scriptable::GameDataObject::GetData();
        // Borrowed from the game data, which keeps ownership; the pointer must not be used after
        // GameData is replaced.
        saves = GameManager::GameData->main.saves.get();
        world().clock().SetFixed(platform::DateTime::FromParts(2024, 5, 1, 10, 0, 0));
        world().CreateObject("AnalyticsManager").AddComponent<AnalyticsManager>();

        platform::GameObject& root = world().CreateObject("RateUs");
        // The root stays inactive until the window's references are filled in, so the component
        // does not go active with empty fields.
        root.SetActive(false);
        window = root.AddComponent<RateUsWindow>();
        platform::GameObject& body = world().CreateObject("Window", &root.transform());
        body.SetActive(false);
        window->window = &body;
        platform::GameObject& tip = world().CreateObject("Tip", &body.transform());
        tip.SetActive(false);
        window->tipGM = &tip;
        // One image per rating; the highest rating pressed in these tests is 5.
        for (int i = 0; i < 5; ++i) {
            platform::GameObject& star = world().CreateObject("Star", &body.transform());
            window->starsImages.emplace_back(star.AddComponent<platform::Image>());
        }
        platform::GameObject& rate = world().CreateObject("Rate", &body.transform());
        window->rateButton = rate.AddComponent<platform::Button>();
        window->rateButtonImage = rate.AddComponent<platform::Image>();
        root.SetActive(true);
        GameManager::currentLevelNumber = 3;
    }
    // Tries to show the window and returns whether it was shown. The callback counts into
    // `closes`, so a refused try and a closed window can be told apart.
    bool Show() {
        return window->ShowRateUsWindow([this] { ++closes; });
    }

    platform::ScriptedAnalytics* analytics = nullptr;
    Template::Scriptable::AbstractSavesDataObject* saves = nullptr;
    RateUsWindow* window = nullptr;
    int closes = 0;
};

TEST_F(RateUsWindowTest, ShowsFromLevelThreeOnceADayAtMostThreeTimes) {
    // One level below the limit is refused, though nothing has been shown yet and neither the day
    // rule nor the count can be the reason.
    GameManager::currentLevelNumber = 2;
    EXPECT_FALSE(Show());
    GameManager::currentLevelNumber = 3;
    ASSERT_TRUE(Show());
    EXPECT_TRUE(window->IsShown());
    window->CloseRateUsWindow();
    EXPECT_EQ(closes, 1);

    // The date has changed, but only 23:59:59 has passed since the show at 10:00:00 on 1 May. The
    // rule therefore counts elapsed time, not calendar days.
    world().clock().SetFixed(platform::DateTime::FromParts(2024, 5, 2, 9, 59, 59));
    EXPECT_FALSE(Show());
    // Each try comes exactly 24 hours after the last show, so the limit itself is enough. The
    // refused try one second earlier must not have moved the saved time, or day 2 would fail.
    for (int day = 2; day <= 3; ++day) {
        world().clock().SetFixed(platform::DateTime::FromParts(2024, 5, day, 10, 0, 0));
        EXPECT_TRUE(Show()) << day;
        window->CloseRateUsWindow();
    }
    // 29 days after the third show the day rule is long met, so only the stored count of 3 can
    // refuse.
    world().clock().SetFixed(platform::DateTime::FromParts(2024, 6, 1, 10, 0, 0));
    EXPECT_FALSE(Show()) << "never a fourth time";
    EXPECT_EQ(saves->GetInt(Prefs::RateUsWindowShowTimes), 3);
    // Six tries gave three shows; the refused ones must not call the close callback.
    EXPECT_EQ(closes, 3);
}

TEST_F(RateUsWindowTest, TwoStarsCloseWithoutTheStorePageAndHideForGood) {
    ASSERT_TRUE(Show());
    window->RateUsButtonPressed();  // no star yet: the hint only
    EXPECT_TRUE(window->tipGM->activeSelf());
    EXPECT_TRUE(window->IsShown());
    EXPECT_EQ(analytics->Count("rate_us_pressed"), 0);

    window->StarWasPressed(2);
    window->RateUsButtonPressed();
    EXPECT_TRUE(world().device().openedUrls().empty());
    EXPECT_FALSE(window->IsShown());
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(saves->GetBool(Prefs::HideRateUsWindow));
    EXPECT_EQ(analytics->Count("rate_us_pressed"), 1);
    // Only one show has been used and a month has passed, so the saved hide flag alone refuses
    // here.
    world().clock().SetFixed(platform::DateTime::FromParts(2024, 6, 1, 10, 0, 0));
    EXPECT_FALSE(Show());
}

TEST_F(RateUsWindowTest, FiveStarsOpenTheStorePage) {
    ASSERT_TRUE(Show());
    window->StarWasPressed(5);
    window->RateUsButtonPressed();
    // Checked with ASSERT because front() on an empty list would be undefined behaviour.
    ASSERT_EQ(world().device().openedUrls().size(), 1u);
    EXPECT_EQ(world().device().openedUrls().front(), platform::ServicesOf(world()).keys().storePageLink);
}

}  // namespace
