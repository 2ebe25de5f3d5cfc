// The launch offers over a level's lobby with the local store: the pack
// button's offer sells the second set's pack and leads to the congrats
// window; the lobby's start shows one offer a process at most, none at six
// completed levels.
#include <string>

#include "content/tests/fight_fixture.h"
#include "lobby/data/lobby_data_controller.h"
#include "lobby/lobby_manager.h"
#include "lobby/lobby_ui_manager.h"
#include "platform/io/files.h"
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
#include "shop/store/in_app_manager.h"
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
    void ToLobby(int completed) {
        saves().SetPref(Prefs::CompletedLevels, completed);
        saves().SetPref(Prefs::MapOpenTutorShowed, true);
        world().scenes().LoadScene("Level " + std::to_string(completed + 1));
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
    UI_LaunchOffer_PackUI* ShownPackOffer() {
        for (auto* offer : world().FindObjectsOfType<UI_LaunchOffer_PackUI>())
            if (offer->gameObject().activeInHierarchy()) return offer;
        return nullptr;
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
    ToLobby(12);
    EXPECT_EQ(ShownPackOffer(), nullptr) << "the default remote text allows no built offer";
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
    // The remote text as the stand-in reads it from the data folder.
    ASSERT_TRUE(world().files().WriteText(platform::LocalRemoteConfig::kFileName, R"({"launch_offer_type": "0"})"));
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

}  // namespace
