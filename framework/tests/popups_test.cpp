// Popup windows holding the battle input, and the rewarded button's pay rule.
#include <memory>
#include <string>
#include <vector>

#include "battle/bastion/bastion.h"
#include "flow_fixture.h"
#include "framework/flow/battle_input_hold.h"
#include "framework/popups/dimmer_transparency.h"
#include "framework/popups/rewarded_button.h"
#include "framework/popups/tickets_rewarded_data.h"
#include "framework/popups/window_animations.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/testing/scripted_ad_mediation.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "services/ads/analytics_manager.h"

namespace {

using flow_testing::FlowTest;
using flow_testing::kFrame;
using Keldrath_Game::RewardedButton;
using Keldrath_Game::WindowAnimations;
using Template::Scriptable::TicketsRewardedData;

class PopupsTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        // Installed before the level loads, so that what starts with the scene meets the scripted
        // ads and the tests decide what they answer.
        ads = &platform::ServicesOf(world()).Install<platform::ScriptedAdMediation>(
            world().dispatcher());
        LoadLevelScene("Level 1");
        player = Keldrath_Game::Gameplay::Bastion::PlayerSide();
        ASSERT_NE(player, nullptr);
        // The consent flow's hold of the level start is not what these tests watch.
        Template::Managers::BattleInputHold::Clear();
    }

    // Builds a hidden window: the background image sits on the root, and the body that gets scaled
    // is a child. The object is switched off before the component is added, and ShowWindow
    // switches it on.
    WindowAnimations& MakeWindow(const std::string& name, float speed = 1) {
        platform::GameObject& o = world().CreateObject(name);
        o.AddComponent<platform::RectTransform>();
        platform::GameObject& body = world().CreateObject("Body", &o.transform());
        auto* bg = o.AddComponent<platform::Image>();
        o.SetActive(false);
        auto* w = o.AddComponent<WindowAnimations>();
        w->background = bg;
        w->window = &body.transform();
        w->speedAdd = speed;
        return *w;
    }

    // Neither pointer owns its target: the world's services hold the ads, and the loaded scene
    // holds the bastion.
    platform::ScriptedAdMediation* ads = nullptr;
    Keldrath_Game::Gameplay::Bastion* player = nullptr;
};

TEST_F(PopupsTest, BattleInputStaysHeldWhileAnyWindowIsOpen) {
    WindowAnimations& first = MakeWindow("First");
    WindowAnimations& second = MakeWindow("Second");
    first.ShowWindow();
    second.ShowWindow();
    EXPECT_TRUE(player->Locker());
    // HeldCount counts the windows that hold the input. The player is unlocked when the last hold
    // goes, not when the first window closes.
    EXPECT_EQ(WindowAnimations::HeldCount(), 2);

    first.HideWindow(true);
    // Hiding takes 0.4 s, so half a second is enough to see the window switched off.
    world().StepSeconds(0.5f);
    EXPECT_FALSE(first.isShowed);
    EXPECT_FALSE(first.gameObject().activeSelf());
    EXPECT_TRUE(player->Locker()) << "the second window is still open";

    // A show of a shown window restarts it without counting it twice.
    second.ShowWindow();
    EXPECT_EQ(WindowAnimations::HeldCount(), 1);
    second.HideWindow(true);
    world().StepSeconds(0.5f);
    EXPECT_FALSE(player->Locker());
    EXPECT_EQ(WindowAnimations::HeldCount(), 0);
}

// HideWindow(false) closes the window but keeps its hold, even after the object is inactive. The
// caller must end it with Unblock, or the player stays locked.
TEST_F(PopupsTest, HideWithoutUnblockLeavesTheHoldToTheCaller) {
    WindowAnimations& window = MakeWindow("Window");
    window.ShowWindow();
    window.HideWindow(false);
    world().StepSeconds(0.5f);
    EXPECT_TRUE(player->Locker());
    EXPECT_TRUE(window.holdsInput());
    window.Unblock();
    EXPECT_FALSE(player->Locker());
    EXPECT_EQ(WindowAnimations::HeldCount(), 0);
}

TEST_F(PopupsTest, DestroyedWindowDoesNotKeepTheCountUp) {
    WindowAnimations& gone = MakeWindow("Gone");
    WindowAnimations& other = MakeWindow("Other");
    gone.ShowWindow();
    other.ShowWindow();
    // Destroyed while shown, without a hide. Its hold must go with it; otherwise the count would
    // stay at 1 after the other window closes and the player would remain locked.
    world().Destroy(gone.gameObject());
    world().Step(kFrame);
    other.HideWindow(true);
    world().StepSeconds(0.5f);
    EXPECT_FALSE(player->Locker());
}

TEST_F(PopupsTest, ShowAndHideTimingsFollowTheSpeed) {
    WindowAnimations& window = MakeWindow("Fast", 2);
    int showed = 0, hides = 0;
    window.OnShowed.Add([&] { ++showed; });
    window.OnHide.Add([&] { ++hides; });
    window.HideWindow(true);  // hidden: nothing
    EXPECT_EQ(hides, 0);

    window.ShowWindow();
    EXPECT_TRUE(window.overrideHide());
    // At speed 2 the body has reached full scale by 0.21 s, and overrideHide, true since the show
    // began, is off again.
    world().StepSeconds(0.21f);
    EXPECT_NEAR(window.window->localScale().x, 1.0f, 1e-4f);
    EXPECT_FALSE(window.overrideHide());
    // 0.26 s after the show began the background has reached its full alpha, 0.9. OnShowed is
    // checked later, at 0.56 s.
    world().StepSeconds(0.05f);
    EXPECT_NEAR(window.background->alpha(), 0.9f, 1e-4f);
    world().StepSeconds(0.3f);
    EXPECT_EQ(showed, 1);

    // The hide is announced within the call, yet the window ends up shown and active, so a
    // listener to OnHide cannot take the event to mean that the window stays closed.
    window.ShowWindow();  // again while shown: one hide, then a fresh show
    EXPECT_EQ(hides, 1);
    EXPECT_TRUE(window.isShowed);
    EXPECT_TRUE(window.gameObject().activeSelf());

    window.HideWindow(true);
    // Speed 2 would end a scaled wait at 0.2 s. The window is still active at 0.35 s and gone at
    // 0.45 s, which brackets the fixed 0.4 s.
    world().StepSeconds(0.35f);
    EXPECT_TRUE(window.gameObject().activeSelf()) << "the hide waits 0.4 s whatever the speed";
    world().StepSeconds(0.1f);
    EXPECT_FALSE(window.gameObject().activeSelf());
}

TEST_F(PopupsTest, DimmerFadesInForTheMergePhaseAndGoesWithTheBattle) {
    platform::GameObject& fon = world().CreateObject("Fon");
    fon.AddComponent<platform::MeshRenderer>();
    auto* dimmer = world().CreateObject("Dimmer").AddComponent<DimmerTransparency>();
    dimmer->material = std::make_shared<platform::Material>();
    dimmer->material->SetColor({0.1f, 0.2f, 0.3f, 0.6f});
    dimmer->fon = &fon;
    GameManager::Instance->GameStateChange(Stage::StartWait);
    dimmer->StartObject();
    // Fetched after StartObject, when the renderer has its material. The authored alpha of 0.6 is
    // the target of the fade, which starts from 0.
    platform::Material& copy = *fon.GetComponent<platform::Renderer>()->sharedMaterial();
    EXPECT_FLOAT_EQ(copy.color().a, 0);
    world().StepSeconds(0.55f);
    EXPECT_NEAR(copy.color().a, 0.6f, 1e-4f);

    GameManager::Instance->GameStateChange(Stage::Game);
    // Once the battle starts, the object is switched off within 0.15 s, and the alpha returns to
    // 0.6 instead of staying at the end value of the fade.
    world().StepSeconds(0.15f);
    EXPECT_FALSE(fon.activeSelf());
    EXPECT_NEAR(copy.color().a, 0.6f, 1e-4f) << "back to its colour for the next use";

    // 0.3 is neither the start nor the target of the fade, so a write to the colour by
    // OnChange(EndWait) would show up.
    copy.SetColor({0, 0, 0, 0.3f});
    dimmer->OnChange(Stage::EndWait);
    EXPECT_FLOAT_EQ(copy.color().a, 0.3f);
}

class RewardedButtonTest : public PopupsTest {
protected:
    void SetUp() override {
        PopupsTest::SetUp();
        tickets = TicketsRewardedData::Current();
        ASSERT_NE(tickets, nullptr);
        unit = platform::ServicesOf(world()).keys().rewardedAdUnitAndroid;
        world().StepSeconds(1.1f);
        // The ads report themselves ready for use here, before a test marks any ad as loaded.
        ads->DeliverInitialized();
        world().Step(kFrame);
    }
    // Both callbacks write to one log, so a single comparison checks what was called, how often
    // and in which order.
    void Pay() {
        RewardedButton::Pay(tickets, "BUY_UNIT", [this] { log.push_back("reward"); },
                            [this] { log.push_back("closed"); });
    }
    // Other formats are left out of the count, so an ad of another kind shown by the level does
    // not disturb the checks.
    [[nodiscard]] int RewardedShows() const {
        int n = 0;
        for (const auto& s : ads->shows())
            if (s.format == platform::AdFormat::Rewarded) ++n;
        return n;
    }

    TicketsRewardedData* tickets = nullptr;
    std::string unit;
    std::vector<std::string> log;
};

TEST_F(RewardedButtonTest, TicketPaysFirstThenARewardedAdPaysInItsCallback) {
    // The ad is ready as well, so the empty list of shows proves that a ticket goes first: the
    // count drops from 1 to 0 and both callbacks run inside Pay.
    tickets->AddTickets(1);
    ads->SetReady(platform::AdFormat::Rewarded, unit, true);
    Pay();
    EXPECT_EQ(log, (std::vector<std::string>{"reward", "closed"}));
    EXPECT_EQ(tickets->TicketsCount(), 0);
    EXPECT_EQ(RewardedShows(), 0);

    log.clear();
    Pay();
    ASSERT_EQ(RewardedShows(), 1);
    EXPECT_EQ(ads->shows().back().placement, "BUY_UNIT");
    EXPECT_TRUE(log.empty()) << "nothing is paid before the ad pays";
    // The reward arrives before the ad is hidden, and the frame after them lets the callbacks run.
    // The feature hears reward first, then closed, as it does with a ticket.
    ads->DeliverReward(unit);
    ads->DeliverHidden(platform::AdFormat::Rewarded, unit);
    world().Step(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"reward", "closed"}));
}

TEST_F(RewardedButtonTest, ANegativeTicketCountPaysNothingAndOffersTheAd) {
    // Payment needs a count above zero, not merely one that differs from zero. At -2 the ad is
    // offered and the count is left as it was.
    tickets->AddTickets(-2);
    ads->SetReady(platform::AdFormat::Rewarded, unit, true);
    Pay();
    EXPECT_TRUE(log.empty()) << "no free reward";
    EXPECT_EQ(RewardedShows(), 1);
    EXPECT_EQ(tickets->TicketsCount(), -2);
}

// A ticketed button's ad that never answers: past the display time-out the
// feature gets its close once, unpaid; an answer after it changes nothing.
TEST_F(RewardedButtonTest, AnAdThatNeverAnswersClosesOnceUnpaid) {
    ads->SetReady(platform::AdFormat::Rewarded, unit, true);
    Pay();
    ASSERT_EQ(RewardedShows(), 1);
    // The wait is taken from the manager's own setting, so the test still holds when that value is
    // tuned; the extra half second puts it past the limit.
    world().StepSeconds(AnalyticsManager::Instance->rewardedDisplayTimeout + 0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"closed"}));
    ads->DeliverReward(unit);
    ads->DeliverHidden(platform::AdFormat::Rewarded, unit);
    world().StepSeconds(2);
    EXPECT_EQ(log, (std::vector<std::string>{"closed"}));
}

TEST_F(RewardedButtonTest, NoTicketAndNoAdClosesWithoutPaying) {
    // No ad was marked ready and there is no ticket, so the close has to come by itself; otherwise
    // a feature waiting for it would stay open.
    Pay();
    world().Step(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"closed"}));
}

TEST_F(RewardedButtonTest, SpendingAddsItsArgumentAndTellsOnce) {
    tickets->AddTickets(3);
    int updates = 0;
    const platform::ListenerId id = tickets->AddToEvent([&] { ++updates; });
    // The argument is added, not subtracted: 3 + (-1) = 2. To spend a ticket, pass -1; the call
    // with 1 further down raises the count from 2 to 3.
    tickets->SubTickets(-1);
    EXPECT_EQ(tickets->TicketsCount(), 2);
    EXPECT_EQ(updates, 1);
    // A listener given back is not told again.
    tickets->RemoveFromEvent(id);
    tickets->SubTickets(1);
    EXPECT_EQ(tickets->TicketsCount(), 3);
    EXPECT_EQ(updates, 1);
}

TEST_F(RewardedButtonTest, ConfigureOffersTheTicketOrAReadyAd) {
    platform::GameObject& o = world().CreateObject("Offer");
    RewardedButton button;
    button.button = o.AddComponent<platform::Button>();
    auto* own = o.AddComponent<platform::Image>();
    button.button->targetGraphic = own;
    button.rewardedIcon = world().CreateObject("Ad", &o.transform()).AddComponent<platform::Image>();
    button.ticketIcon = world().CreateObject("Ticket", &o.transform()).AddComponent<platform::Image>();

    // Neither ticket nor ad: the button is disabled and has no animated material, but the ad icon
    // stays visible as the default.
    button.RewardedButtonConfigure(tickets);
    EXPECT_FALSE(button.button->interactable());
    EXPECT_TRUE(own->material.empty());
    EXPECT_TRUE(button.rewardedIcon->gameObject().activeSelf());
    EXPECT_FALSE(button.ticketIcon->gameObject().activeSelf());

    ads->SetReady(platform::AdFormat::Rewarded, unit, true);
    button.RewardedButtonConfigure(tickets);
    EXPECT_TRUE(button.button->interactable());
    EXPECT_EQ(own->material, tickets->AnimatedMaterial());

    // The ad is withdrawn at the same time, so the button can be enabled by the ticket alone, and
    // the icons must swap.
    tickets->AddTickets(1);
    ads->SetReady(platform::AdFormat::Rewarded, unit, false);
    button.RewardedButtonConfigure(tickets);
    EXPECT_TRUE(button.button->interactable());
    EXPECT_TRUE(button.ticketIcon->gameObject().activeSelf());
    EXPECT_FALSE(button.rewardedIcon->gameObject().activeSelf());
}

}  // namespace
