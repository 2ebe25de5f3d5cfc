// The launch offers over a level's lobby with the local store: the pack
// button's offer sells the second set's pack and leads to the congrats
// window; the lobby's start shows one offer a process at most, none at six
// completed levels; the chest offer celebrates its own purchase; the VIP
// offer sells the month and brings the VIP chest button.
#include <algorithm>
#include <string>

#include "content/templates/missions_window.h"
#include "content/tests/fight_fixture.h"
#include "framework/popups/window_animations.h"
#include "lobby/data/lobby_data_controller.h"
#include "lobby/lobby_manager.h"
#include "lobby/lobby_ui_manager.h"
#include "platform/io/device.h"
#include "platform/io/files.h"
#include "platform/ui/canvas_group.h"
#include "shop/window/ui_shop_special_pack_item.h"
#include "platform/services/services.h"
#include "platform/services/local_remote_config.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "shop/config/shop_settings_so.h"
#include "shop/lobby_buttons/lobby_offer_buttons.h"
#include "platform/core/object_template.h"
#include "platform/core/world.h"
#include "shop/offers/ui_hero_window.h"
#include "shop/offers/ui_launch_offer.h"
#include "shop/offers/ui_launch_offer_pack_chest.h"
#include "shop/offers/ui_launch_offer_vip_sub.h"
#include "shop/lobby_buttons/vip_chest_button.h"
#include "shop/store/in_app_manager.h"
#include "shop/store/in_app_products_list.h"
#include "shop/window/ui_shop_congrats_window.h"
#include "shop/window/ui_shop_window.h"

namespace {

using fight_testing::FightTest;
using fight_testing::GameManager;
using fight_testing::GameStage;

class LaunchOffersLobbyTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        UI::Shop::UIShopWindow::_launchOfferShown = false;
    }
    // The remote text as the stand-in reads it from the data folder.
    void RemoteOffers(const std::string& text) {
        ASSERT_TRUE(world().files().WriteText(platform::LocalRemoteConfig::kFileName,
                                              R"({"launch_offer_type": ")" + text + R"("})"));
    }
    void ToLobby(int completed, int scene = 0) {
        saves().SetPref(Prefs::CompletedLevels, completed);
        saves().SetPref(Prefs::MapOpenTutorShowed, true);
        world().scenes().LoadScene("Level " + std::to_string(scene ? scene : completed + 1));
        ASSERT_TRUE(StepUntil(
            [] {
                auto* c = Lobby::Lobby_Manager::GetLobby_DataController();
                auto* store = InAppManager::Instance.get();
                return GameManager::GameStage == GameStage::Lobby && c && c->IsInited() && store &&
                       store->_purchasingInitialized;
            },
            900));
        world().StepSeconds(1);
    }
    template <class Offer = UI_LaunchOffer_PackUI>
    Offer* ShownPackOffer() {
        for (auto* offer : world().FindObjectsOfType<Offer>())
            if (offer->gameObject().activeInHierarchy()) return offer;
        return nullptr;
    }
    platform::GameObject* MissionsButton() {
        for (auto* button : world().FindObjectsOfType<platform::Button>(true))
            if (button->gameObject().name == content::kMissionsButtonName) return &button->gameObject();
        return nullptr;
    }
    std::string SavedGrant() {
        return saves().GetString(Prefs::LobbyData) + "|" + std::to_string(saves().GetInt(Prefs::Points)) + "|" +
               std::to_string(saves().GetInt(Prefs::Gems));
    }
    int Reports(const std::string& what) {
        platform::ServicesOf(world()).analytics().Flush();
        const auto text = world().files().ReadText("analytics.jsonl").value_or("");
        int n = 0;
        for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }
};

TEST_F(LaunchOffersLobbyTest, ThePackButtonsOfferSellsTheSecondSetsPackThroughTheCongratsWindow) {
    RemoteOffers("");
    ToLobby(12);
    EXPECT_EQ(ShownPackOffer(), nullptr) << "no launch offer allowed";
    auto& button = *Lobby::Lobby_Manager::LobbyUIManager()->specialOfferButton->GetComponent<UI_SpecialOfferButton>();
    ASSERT_TRUE(button._button->gameObject().activeSelf());
    button._button->onClick.Invoke();
    UI_LaunchOffer_PackUI* offer = ShownPackOffer();
    ASSERT_NE(offer, nullptr);
    const auto settings = ShopSettingsSO::OfGame();
    const auto* second = settings->GetSecondPremiumPackShopSet();
    EXPECT_EQ(offer->SelectedShopSet(), second);
    EXPECT_FALSE(offer->_purchaseButtonObject->activeSelf()) << "the reveal shows Buy last";
    world().StepSeconds(3.5f);
    ASSERT_TRUE(offer->_purchaseButtonObject->activeSelf());
    EXPECT_FALSE(world().log().Contains("couldn't be started")) << "the hidden grid ran no wait";
    EXPECT_FALSE(offer->_costText->text().empty());

    const int pressed = Reports("offer_purchase_pressed");
    offer->_purchaseButton->onClick.Invoke();
    EXPECT_EQ(Reports("offer_purchase_pressed"), pressed + 1) << "reported at the press";
    ASSERT_TRUE(StepUntil([&] { return !offer->gameObject().activeSelf(); }, 300));
    EXPECT_TRUE(saves().GetBool(second->GetSpecialOfferSettings().GetSavePrefs()));
    EXPECT_FALSE(world().FindObjectsOfType<UI::Shop::UI_Shop_CongratsWindow>().empty());
    world().StepSeconds(1);
    EXPECT_FALSE(button._button->gameObject().activeSelf()) << "its pack is bought";
}

TEST_F(LaunchOffersLobbyTest, OneLaunchOfferAProcessAndNoneAtSixCompletedLevels) {
    RemoteOffers("0");
    ToLobby(6);
    EXPECT_TRUE(UI::Shop::UIShopWindow::_launchOfferShown) << "spent at six levels";
    EXPECT_EQ(ShownPackOffer(), nullptr);

    UI::Shop::UIShopWindow::_launchOfferShown = false;
    ToLobby(12);
    EXPECT_NE(ShownPackOffer(), nullptr);
    // The next lobby of the same process: none.
    ToLobby(12);
    EXPECT_EQ(ShownPackOffer(), nullptr);
}

// Both packs bought: a pack offer made anyway closes at once instead of
// filling from nothing. The hero offer opens the hero window from 10
// completed levels and is not available below them.
TEST_F(LaunchOffersLobbyTest, APackOfferWithBothPacksBoughtClosesAndTheHeroOfferOpensItsWindow) {
    RemoteOffers("");
    ToLobby(12);
    auto* shop = UI::Shop::UIShopWindow::Instance.get();
    ASSERT_NE(shop, nullptr);
    const auto settings = ShopSettingsSO::OfGame();
    for (const auto* set : {settings->GetCurrentPremiumPackShopSet(), settings->GetSecondPremiumPackShopSet()})
        saves().SetPref(set->GetSpecialOfferSettings().GetSavePrefs(), true);
    shop->CreateOfferWindow({shop->_uiLaunchOffers.at(0)}, true);
    EXPECT_EQ(ShownPackOffer(), nullptr);
    EXPECT_TRUE(world().log().Contains("both packs bought"));

    const std::string hero = shop->_uiLaunchOffers.at(2);
    const auto* offer = world().templates().Find(hero)->Prototype().GetComponent<UI_LaunchOffer_Hero>();
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(offer->IsAvailable());
    shop->CreateOfferWindow({hero}, false);
    world().StepSeconds(0.5f);
    EXPECT_TRUE(UI::UIHeroWindow::IsShowed());
    saves().SetPref(Prefs::CompletedLevels, 9);
    EXPECT_FALSE(offer->IsAvailable());
}

// The default remote text at twelve levels (no VIP chest in the set yet):
// the chest offer. It holds the input, so the level's missions button, which
// draws over the lobby's windows, hides until it closes. Bought, it types its
// title, brings the pack's card to the middle and "Open now" reveals
// without paying again.
TEST_F(LaunchOffersLobbyTest, TheDefaultChestOfferHidesTheMissionsButtonAndCelebratesItsPurchase) {
    ToLobby(12);
    auto* offer = ShownPackOffer<UI::Shop::UI_LaunchOffer_PackChest>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(world().FindObjectsOfType<UI::Shop::UI_LaunchOffer_PackChest>().size(), 1u) << "one offer";
    platform::GameObject* missions = MissionsButton();
    ASSERT_NE(missions, nullptr);
    EXPECT_GT(Keldrath_Game::WindowAnimations::HeldCount(), 0);
    EXPECT_FALSE(missions->activeSelf()) << "the missions button would draw over the offer";

    world().StepSeconds(3.5f);
    ASSERT_TRUE(offer->_purchaseButtonObject->activeSelf());
    EXPECT_EQ(offer->_canvasGroup->alpha, 1.0f);
    const auto& pack = offer->SelectedShopSet()->GetSpecialOfferSettings();
    const int pressed = Reports("pack_chest");
    offer->_purchaseButton->onClick.Invoke();
    EXPECT_EQ(Reports("pack_chest"), pressed + 1);
    ASSERT_TRUE(StepUntil([&] { return !offer->_closeButton->gameObject().activeSelf(); }, 300)) << "bought";
    EXPECT_TRUE(saves().GetBool(pack.GetSavePrefs()));
    EXPECT_TRUE(offer->gameObject().activeSelf()) << "the offer celebrates on itself";
    EXPECT_TRUE(world().FindObjectsOfType<UI::Shop::UI_Shop_CongratsWindow>().empty());
    const std::string paid = SavedGrant();

    const bool card = UI::Shop::UI_Shop_CongratsWindow::RewardsHaveUnitOrChest(pack);
    platform::Button* next = card ? offer->_openNowButton.get() : offer->_continueButton.get();
    ASSERT_TRUE(StepUntil([&] { return next->gameObject().activeSelf(); }, 60 * 6));
    EXPECT_EQ(offer->_titleText->text(), "Congratulations!");
    EXPECT_FALSE(offer->_titleText->richText);
    next->onClick.Invoke();
    world().StepSeconds(1);
    EXPECT_FALSE(offer->gameObject().activeSelf());
    EXPECT_EQ(SavedGrant(), paid) << "the grant paid the pack once";
    EXPECT_EQ(Keldrath_Game::WindowAnimations::HeldCount(), 0);
    EXPECT_TRUE(missions->activeSelf());
}

// From 61 levels the sets have a VIP chest: the VIP offer lists it, reads
// "1 month / <price>" once the store has it, opens the terms link, and a
// purchase closes it and brings the lobby's VIP chest button.
TEST_F(LaunchOffersLobbyTest, TheVipOfferSellsTheMonthAndBringsTheVipChestButton) {
    RemoteOffers("3");
    ToLobby(62, 13);
    auto* offer = ShownPackOffer<UI_LaunchOffer_VIPSubUI>();
    ASSERT_NE(offer, nullptr);
    world().StepSeconds(3.5f);
    ASSERT_TRUE(offer->_purchaseButtonObject->activeSelf());
    const std::string price =
        InAppManager::Instance->GetProductLocalPrice(InAppProductsList::vipSubscriptionMonth._productID);
    ASSERT_FALSE(price.empty());
    EXPECT_EQ(offer->_costText->text(), "1 month / " + price);
    EXPECT_NE(offer->_termsText->text().find(price), std::string::npos) << offer->_termsText->text();
    EXPECT_TRUE(offer->_chestRay->activeSelf());
    const auto& grid = offer->_rewardsGridContainer->GetRewardsItems();
    EXPECT_TRUE(std::any_of(grid.begin(), grid.end(), [](const auto& e) { return e.GetItem()->IsActive(); }));

    world().device().ClearRecords();
    offer->_termsButton->onClick.Invoke();
    EXPECT_EQ(world().device().openedUrls().size(), 1u);

    const int pressed = Reports("vip_ui");
    offer->_purchaseButton->onClick.Invoke();
    EXPECT_EQ(Reports("vip_ui"), pressed + 1) << "reported at the press";
    ASSERT_TRUE(StepUntil([&] { return !offer->gameObject().activeSelf(); }, 300));
    EXPECT_TRUE(InAppManager::IsVIPSubscriptionActiveStatic());
    auto* vip = Lobby::Lobby_Manager::LobbyUIManager()->vipChestButton->GetComponent<VIP_ChestButton>();
    EXPECT_TRUE(vip->_button->gameObject().activeSelf());
    EXPECT_FALSE(offer->IsAvailable()) << "a subscriber is offered no subscription";
}

// The VIP chest's offer: the same offer revealed later (its header past
// 1.23 s), reporting its own kind at the press.
TEST_F(LaunchOffersLobbyTest, TheVipChestOfferRevealsLaterAndReportsItsOwnKind) {
    RemoteOffers("4");
    ToLobby(62, 13);
    auto* offer = ShownPackOffer<UI_LaunchOffer_VIPSubChest>();
    ASSERT_NE(offer, nullptr);
    // Made half a second after the store started; the lobby stood a second past it.
    world().StepSeconds(0.4f);
    EXPECT_FALSE(offer->_header->activeSelf()) << "the VIP offer's own would show by now";
    world().StepSeconds(0.5f);
    EXPECT_TRUE(offer->_header->activeSelf());
    ASSERT_TRUE(StepUntil([&] { return offer->_purchaseButtonObject->activeSelf(); }, 60 * 5));
    const int chest = Reports("vip_chest"), plain = Reports("vip_ui");
    offer->_purchaseButton->onClick.Invoke();
    EXPECT_EQ(Reports("vip_chest"), chest + 1);
    EXPECT_EQ(Reports("vip_ui"), plain);
}

}  // namespace
