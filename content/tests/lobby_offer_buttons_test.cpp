// The lobby's offer buttons over a level's lobby with the local store: the
// hero and pack buttons come once the store has started and qualify; the VIP
// chest shows to a subscriber only, is claimed once a UTC day with its chest
// in one save, and counts down to the next day.
#include <memory>
#include <string>

#include "content/tests/fight_fixture.h"
#include "lobby/chest/lobby_chest_opener.h"
#include "lobby/data/lobby_data_controller.h"
#include "lobby/heroes/hero_data.h"
#include "lobby/lobby_manager.h"
#include "lobby/lobby_ui_manager.h"
#include "platform/core/world.h"
#include "platform/io/clock.h"
#include "platform/text/date_time.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "shop/config/shop_settings_so.h"
#include "shop/lobby_buttons/lobby_offer_buttons.h"
#include "shop/lobby_buttons/vip_chest_button.h"
#include "shop/offers/ui_hero_window.h"
#include "shop/store/in_app_manager.h"
#include "shop/store/in_app_products_list.h"
#include "lobby/ui/ui_bottom_panel.h"
#include "platform/io/device.h"
#include "shop/window/ui_shop_vip_subscription_container.h"
#include "shop/window/ui_shop_vip_subscription_detail_window.h"
#include "shop/window/ui_shop_window.h"

namespace {

using fight_testing::FightTest;
using fight_testing::GameManager;
using fight_testing::GameStage;
using platform::DateTime;

TEST(VipChestCountdown, TimeLeftToTheNextUtcDay) {
    const struct {
        DateTime claim, now;
        const char* left;
    } cases[] = {
        {DateTime::FromParts(2026, 3, 14, 23, 59, 0), DateTime::FromParts(2026, 3, 14, 23, 59, 30), "00:00:30"},
        {DateTime::FromParts(2026, 3, 14, 10, 0, 0), DateTime::FromParts(2026, 3, 14, 12, 0, 0), "12:00:00"},
        // Month and year ends: the next day is in the next month or year.
        {DateTime::FromParts(2026, 1, 31, 8, 0, 0), DateTime::FromParts(2026, 1, 31, 22, 30, 15), "01:29:45"},
        {DateTime::FromParts(2026, 12, 31, 0, 0, 0), DateTime::FromParts(2026, 12, 31, 0, 0, 0), "00:00:00"},
        {DateTime::FromParts(2026, 3, 14, 23, 0, 0), DateTime::FromParts(2026, 3, 15, 1, 0, 0), "00:00:00"},
    };
    // 24 hours left shows as 00: only the claim's own second is a whole day away.
    for (const auto& c : cases) EXPECT_EQ(VIP_ChestButton::TimeLeftText(c.claim, c.now), c.left) << c.claim.ToString();
}

class LobbyOfferButtonsTest : public FightTest {
protected:
    void ToLobby(int completed, int scene = 0) {
        saves().SetPref(Prefs::CompletedLevels, completed);
        saves().SetPref(Prefs::MapOpenTutorShowed, true);
        world().scenes().LoadScene("Level " + std::to_string(scene ? scene : completed + 1));
        ASSERT_TRUE(StepUntil(
            [] {
                auto* c = Lobby::Lobby_Manager::GetLobby_DataController();
                auto* hub = Lobby::Lobby_Manager::LobbyUIManager();
                auto* store = InAppManager::Instance.get();
                return GameManager::GameStage == GameStage::Lobby && c && c->IsInited() && hub && hub->ChestOpener() &&
                       store && store->_purchasingInitialized;
            },
            900));
        world().StepSeconds(1);
    }
    Lobby::Lobby_UIManager& Hub() { return *Lobby::Lobby_Manager::LobbyUIManager(); }
    template <class T>
    T& On(platform::Ref<platform::GameObject>& holder) {
        EXPECT_TRUE(holder);
        return *holder->GetComponent<T>();
    }
    static bool Shown(const platform::Ref<platform::Button>& b) { return b && b->gameObject().activeSelf(); }
    // The sets with a VIP chest start at 61 completed levels.
    void Subscribe() {
        saves().SetPref(Prefs::CompletedLevels, 62);
        bool done = false;
        InAppManager::Instance->InitiatePurchase(InAppProductsList::vipSubscriptionMonth._productID,
                                                 [&done](bool ok) { done = ok; });
        ASSERT_TRUE(StepUntil([&] { return done; }, 300));
        Hub().UpdateVIPChestButton();
    }
    std::string SavedGrant() {
        return saves().GetString(Prefs::LobbyData) + "|" + std::to_string(saves().GetInt(Prefs::Points)) + "|" +
               std::to_string(saves().GetInt(Prefs::Gems));
    }
};

// Below the gates nothing shows; above them both buttons come; a bought
// second pack takes the pack button away and its press opens nothing.
TEST_F(LobbyOfferButtonsTest, HeroAndPackButtonsFollowTheirGates) {
    ToLobby(12);
    auto& hero = On<UI_HeroOfferButton>(Hub().heroOfferButton);
    auto& pack = On<UI_SpecialOfferButton>(Hub().specialOfferButton);
    ASSERT_TRUE(Shown(hero._button));
    EXPECT_FALSE(hero._heroNameText->text().empty());
    EXPECT_TRUE(Shown(pack._button));

    // The hero's press opens its offer for the entry's hero and hides the button.
    hero._button->onClick.Invoke();
    EXPECT_TRUE(UI::UIHeroWindow::IsShowed());
    EXPECT_FALSE(Shown(hero._button));

    const auto settings = ShopSettingsSO::OfGame();
    const auto* second = settings->GetSecondPremiumPackShopSet();
    ASSERT_NE(second, nullptr);
    saves().SetPref(second->GetSpecialOfferSettings().GetSavePrefs(), true);
    UI::Shop::UIShopWindow::Instance->OnLaunchOfferClosed();
    EXPECT_FALSE(Shown(pack._button)) << "hidden at once";
    world().StepSeconds(1);
    EXPECT_FALSE(Shown(pack._button)) << "and not back once its pack is bought";
    const int warnings = world().log().Count(platform::LogLevel::Warning);
    pack.OnButtonPressed();
    EXPECT_EQ(world().log().Count(platform::LogLevel::Warning), warnings) << "nothing to open, nothing tried";
}

TEST_F(LobbyOfferButtonsTest, NoButtonsBelowTheirLevels) {
    ToLobby(6);
    EXPECT_FALSE(Shown(On<UI_HeroOfferButton>(Hub().heroOfferButton)._button));
    EXPECT_FALSE(Shown(On<UI_SpecialOfferButton>(Hub().specialOfferButton)._button));
    EXPECT_FALSE(Shown(On<VIP_ChestButton>(Hub().vipChestButton)._button));
}

// Subscribed: the chest shows and is claimed with its cards in one save, so
// a kill during the reveal keeps both; then the button is grey with the
// time left; a stale press claims nothing; the next UTC day it is back.
TEST_F(LobbyOfferButtonsTest, TheVipChestIsClaimedOnceADayWithItsChestInOneSave) {
    ToLobby(12);
    auto& vip = On<VIP_ChestButton>(Hub().vipChestButton);
    saves().SetPref(Prefs::CompletedLevels, 62);
    vip.UpdateButton();
    EXPECT_FALSE(Shown(vip._button)) << "no subscription";
    Subscribe();
    ASSERT_TRUE(Shown(vip._button));
    EXPECT_TRUE(vip._button->interactable());
    EXPECT_TRUE(vip._badge->activeSelf());

    const std::string before = SavedGrant();
    vip._button->onClick.Invoke();
    world().StepSeconds(0.5f);
    ASSERT_TRUE(Hub().ChestOpener()->IsShowing());
    const std::string granted = SavedGrant();
    EXPECT_NE(granted, before);
    const std::string claim = saves().GetString(Prefs::VIPChestClaimedTime);
    EXPECT_FALSE(claim.empty());
    EXPECT_FALSE(vip._button->interactable());
    EXPECT_FALSE(vip._badge->activeSelf());
    world().StepSeconds(1.5f);
    ASSERT_TRUE(vip._timerText->gameObject().activeSelf());
    EXPECT_EQ(vip._timerText->text().size(), 8u) << vip._timerText->text();

    // A press that got through while claimed: nothing more.
    vip.OnVIPChestButtonPressed();
    EXPECT_EQ(SavedGrant(), granted);

    Restart();
    EXPECT_EQ(saves().GetString(Prefs::VIPChestClaimedTime), claim);
    EXPECT_EQ(SavedGrant(), granted);

    // The next start: the owned subscription shows the button again, free
    // again once the claim is gone.
    saves().SetPref(Prefs::VIPChestClaimedTime, std::string());
    ToLobby(62, 13);
    auto& again = On<VIP_ChestButton>(Hub().vipChestButton);
    EXPECT_TRUE(Shown(again._button));
    EXPECT_TRUE(again._button->interactable());
}

TEST_F(LobbyOfferButtonsTest, TheVipChestComesBackAtTheNextUtcDayAndAfterAnUnreadableClaim) {
    world().clock().SetStart(DateTime::FromParts(2026, 12, 31, 23, 59, 50));
    ToLobby(12);
    Subscribe();
    auto& vip = On<VIP_ChestButton>(Hub().vipChestButton);
    vip.OnVIPChestButtonPressed();
    world().StepSeconds(0.5f);
    ASSERT_FALSE(vip._button->interactable());
    Hub().ChestOpener()->Hide();
    // Past midnight the countdown ends and the button is back.
    ASSERT_TRUE(StepUntil([&] { return vip._button->interactable(); }, 60 * 20));
    EXPECT_EQ(world().clock().UtcNow().Year(), 2027);
    EXPECT_TRUE(vip._badge->activeSelf());

    saves().SetPref(Prefs::VIPChestClaimedTime, std::string("99999999999999999999"));
    vip.UpdateButton();
    EXPECT_TRUE(vip._button->interactable());
    EXPECT_TRUE(world().log().Contains("does not read"));
}

// The shop's VIP block opens the detail window; its links go to the device;
// a month bought there closes it, hides the block and brings the lobby's
// VIP chest button.
TEST_F(LobbyOfferButtonsTest, AMonthBoughtInTheVipDetailWindowBringsTheChestButton) {
    ToLobby(62, 13);
    Keldrath_Game::UI::UIBottomPanel::Instance->TabPressed(Keldrath_Game::UI::UIBottomPanel::SHOP_INDEX);
    world().StepSeconds(1);
    auto* shop = UI::Shop::UIShopWindow::Instance.get();
    ASSERT_TRUE(shop && shop->_vipSubsriptionContainer);
    auto& block = *shop->_vipSubsriptionContainer;
    ASSERT_TRUE(block.gameObject().activeSelf());
    block._mainButton->onClick.Invoke();
    auto& detail = *block._detailWindow;
    ASSERT_TRUE(detail.IsOpen());
    world().StepSeconds(0.5f);
    EXPECT_FALSE(detail._costMonthText->text().empty());
    EXPECT_NE(detail._termsText->text().find(detail._costMonthText->text()), std::string::npos);
    detail._termsButton->onClick.Invoke();
    detail._policyButton->onClick.Invoke();
    EXPECT_EQ(world().device().openedUrls().size(), 2u);

    detail._vipMonthButton->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return !detail.IsOpen(); }, 300));
    EXPECT_TRUE(InAppManager::IsVIPSubscriptionActiveStatic());
    EXPECT_FALSE(block.gameObject().activeSelf());
    EXPECT_TRUE(Shown(On<VIP_ChestButton>(Hub().vipChestButton)._button));
}

}  // namespace
