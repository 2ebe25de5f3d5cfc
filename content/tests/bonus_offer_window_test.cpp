// The bonus offer window: its level counter, when an offer is due, its close
// button's delay, a skipped offer, and the way into the bonus scene.
#include "bonus/offer/bonus_level_window.h"
#include "content/tests/fight_fixture.h"
#include "framework/popups/ad_calls.h"
#include "platform/core/transform.h"

namespace {

using namespace fight_testing;
using UI::BonusLevel::BonusLevelWindow;

// Rewarded ads that are ready when told and pay when told.
class FakeAds final : public Template::AdCalls {
public:
    bool ready = true;
    bool pays = true;
    int shown = 0;
    void ShowInterAndInvokeCallback(const std::string&, Action callback) override { callback(); }
    // The reward callback runs before the hidden one, and both run inside this call, so a test
    // sees the whole outcome of an ad as soon as PlayReward returns. With pays false only hidden
    // runs, which stands for an ad closed early.
    void ShowRewardedAndInvokeCallbacks(const std::string&, Action reward, Action hidden) override {
        ++shown;
        if (pays) reward();
        hidden();
    }
    [[nodiscard]] bool RewardedIsReady() const override { return ready; }
    void ResetExtraActions() override {}
    [[nodiscard]] bool IsUILocked() const override { return false; }
};

// The window is assembled by hand rather than loaded from a scene, so each reference and threshold
// it works from is visible in SetUp.
class BonusOfferWindowTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        owner = &world().CreateObject("FakeAds");
        // The fake is a member of the fixture and is installed by reference, so TearDown
        // uninstalls it before the base class takes the world down.
        Template::AdCalls::Install(ads, *owner);
        auto& options = root->bonusLevelOptions;
        // The three thresholds differ so that the tests can tell them apart: counting starts at 10
        // completed levels, an offer is due at a counter of 5, and after a skip at 8.
        options.counterStart = 10;
        options.bonusLevelOfferLevel = 5;
        options.bonusLevelSkippedOfferLevel = 8;
        platform::GameObject& object = world().CreateObject("BonusLevelWindow");
        platform::GameObject& close = world().CreateObject("Close", &object.transform());
        // A scale other than 1 lets the showing test tell a return to the authored size from a
        // return to unit size. It has to be set before OnAwake and the first Show.
        close.transform().SetLocalScale({1.2f, 1.2f, 1});
        closeButton = close.AddComponent<platform::Button>();
        adButton = world().CreateObject("Ad", &object.transform()).AddComponent<platform::Button>();
        platform::GameObject& other = world().CreateObject("OtherCanvas");
        canvas = other.AddComponent<platform::Canvas>();
        window = object.AddComponent<BonusLevelWindow>();
        window->closeButton = closeButton;
        window->adButton = adButton;
        window->toCloseTime = 2;
        window->canvases = {{canvas, false}};
        // OnAwake is called by hand after the buttons, delay and canvases are assigned, so they
        // are in place for whatever it sets up.
        window->OnAwake();
    }
    void TearDown() override {
        Template::AdCalls::Uninstall(ads);
        FightTest::TearDown();
    }
    void Set(int completed, int counter, bool skipped) {
        saves().SetPref(Prefs::CompletedLevels, completed);
        saves().SetPref(Prefs::BonusLevelCounter, counter);
        saves().SetPref(Prefs::IsBonusSkipped, skipped);
    }
    FakeAds ads;
    platform::GameObject* owner = nullptr;
    BonusLevelWindow* window = nullptr;
    platform::Button* closeButton = nullptr;
    platform::Button* adButton = nullptr;
    platform::Canvas* canvas = nullptr;
};

// The due column follows the counter minus the offset. With offset -1 a counter of 4 reaches 5 and
// is due, while with offset 0 it is not. After a skip, 7 with -1 reaches 8, but 7 with -0.5 stops
// at 7.5. A ready ad and 10 completed levels are needed as well.
TEST_F(BonusOfferWindowTest, AnOfferIsDueAtItsLevelWithAReadyAd) {
    struct Row {
        int completed, counter;
        bool skipped, ready;
        float offset;
        bool due;
    };
    const Row rows[] = {
        {9, 20, false, true, -1, false},  // before the start levels
        {12, 4, false, true, -1, true},   // an ordinary level's report asks a level early
        {12, 4, false, true, 0, false},   // the boss fight's does not
        {12, 5, false, true, 0, true},    {12, 5, false, false, 0, false},
        {12, 6, true, true, -1, false},   // after a skipped offer it waits longer
        {12, 7, true, true, -1, true},    {12, 7, true, true, -0.5f, false},
    };
    for (const Row& r : rows) {
        Set(r.completed, r.counter, r.skipped);
        ads.ready = r.ready;
        EXPECT_EQ(window->IsCanShowBonusLevel(r.offset), r.due)
            << r.completed << " " << r.counter << " " << r.skipped << " " << r.offset;
    }
}

// The start level itself counts: at 9 completed levels the call leaves the counter at 0, and at 10
// two calls bring it to 2.
TEST_F(BonusOfferWindowTest, TheCounterRunsOnlyPastTheStartLevels) {
    Set(9, 0, false);
    window->AddCounter();
    EXPECT_EQ(saves().GetInt(Prefs::BonusLevelCounter), 0);
    Set(10, 0, false);
    window->AddCounter();
    window->AddCounter();
    EXPECT_EQ(saves().GetInt(Prefs::BonusLevelCounter), 2);
}

TEST_F(BonusOfferWindowTest, ShowingResetsTheCounterAndTheCloseButtonGrowsInAfterItsDelay) {
    // The wait depends on the bonuses already played: the full toCloseTime of 2 seconds for none,
    // and 1 second for three.
    for (const auto& [played, wait] : {std::pair{0, 2.0f}, std::pair{3, 1.0f}}) {
        SCOPED_TRACE(played);
        Set(12, 6, false);
        saves().SetPref(Prefs::PlayedBonusesCount, played);
        // The canvas is switched on before each showing, so finding it off afterwards proves that
        // Show did it.
        canvas->SetEnabled(true);
        window->Show({});
        EXPECT_EQ(saves().GetInt(Prefs::BonusLevelCounter), 0);
        EXPECT_TRUE(world().scenes().IsLoaded(BonusLevelWindow::kPreviewScene));
        EXPECT_FALSE(canvas->enabled());
        EXPECT_FLOAT_EQ(closeButton->transform().localScale().x, 0);
        world().StepSeconds(wait - 0.1f);
        EXPECT_FLOAT_EQ(closeButton->transform().localScale().x, 0);
        // The first check falls 0.1 seconds before the delay ends, this one 0.6 seconds after it.
        // For the 2 second wait that is 1.9 and 2.6 seconds, so the growth has to fit in between.
        world().StepSeconds(0.7f);
        // A second showing grows the button back to its authored scale, not to 0.
        EXPECT_NEAR(closeButton->transform().localScale().x, 1.2f, 1e-3f);
        window->Hide();
        world().StepFrames(2);
        EXPECT_TRUE(canvas->enabled());
        EXPECT_FALSE(world().scenes().IsLoaded(BonusLevelWindow::kPreviewScene));
    }
}

// The skip flag starts false, so only the close can have set it. No frame is stepped, so the flag
// and the single callback are both due by the time Hide returns.
TEST_F(BonusOfferWindowTest, ClosingRecordsASkipAndCallsBack) {
    Set(12, 6, false);
    int ended = 0;
    window->Show([&] { ++ended; });
    window->Hide();
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(saves().GetBool(Prefs::IsBonusSkipped));
}

TEST_F(BonusOfferWindowTest, TheAdButtonLeadsToTheBonusSceneOnlyWhenTheAdPays) {
    world().scenes().Register(BonusLevelWindow::kBonusScene, [](platform::Scene& scene) { scene.CreateObject("Bonus"); });
    // The skip flag starts true so that the last press can be seen to clear it. An ad that does
    // not pay must leave it set and the button usable, or the player could not try again.
    Set(12, 6, true);
    ads.ready = false;
    window->PlayReward();
    EXPECT_EQ(ads.shown, 0);
    ads.ready = true;
    ads.pays = false;
    window->PlayReward();
    EXPECT_EQ(ads.shown, 1);
    EXPECT_TRUE(adButton->interactable());
    EXPECT_TRUE(saves().GetBool(Prefs::IsBonusSkipped));
    ads.pays = true;
    window->PlayReward();
    world().StepFrames(2);
    EXPECT_EQ(ActiveScene(), BonusLevelWindow::kBonusScene);
    EXPECT_FALSE(saves().GetBool(Prefs::IsBonusSkipped));
}

}  // namespace
