// The laser tower's pack over a level's lobby with the local store: the
// shop's pack block opens the video in place of the purchase and its Buy
// buys the pack; the pack offer plays the video in place of its art and
// closing the offer closes it; each close unloads the frames.
#include <string>

#include "content/tests/fight_fixture.h"
#include "lobby/data/lobby_data_controller.h"
#include "lobby/lobby_manager.h"
#include "lobby/lobby_ui_manager.h"
#include "lobby/ui/ui_bottom_panel.h"
#include "platform/core/scene_manager.h"
#include "platform/io/files.h"
#include "platform/services/local_remote_config.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shop/config/shop_settings_so.h"
#include "shop/lobby_buttons/lobby_offer_buttons.h"
#include "shop/offers/ui_launch_offer.h"
#include "shop/preview/preview_loader.h"
#include "shop/preview/ui_shop_offer_preview_window.h"
#include "shop/store/in_app_manager.h"
#include "shop/window/ui_shop_congrats_window.h"
#include "shop/window/ui_shop_premium_pack_container.h"
#include "shop/window/ui_shop_window.h"

namespace {

using fight_testing::FightTest;
using fight_testing::GameManager;
using fight_testing::GameStage;
using RewardType = ShopSettingsSO::ShopSet::SpecialOfferSettings::Reward::RewardType;

// Brings a level up to its lobby with the store ready, so that each test can start by pressing
// shop or offer buttons. Whether the preview's frames are in memory is read from the scene
// manager, apart from whether the preview window says it is showed.
class OfferPreviewLobbyTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        // No launch offer over the lobby: the test opens its own.
        ASSERT_TRUE(world().files().WriteText(platform::LocalRemoteConfig::kFileName, R"({"launch_offer_type": ""})"));
        // A static flag outlives a single test, so it is reset here to give each test the same
        // start.
        UI::Shop::UIShopWindow::_launchOfferShown = false;
        // The saved progress and the config file are written before the scene loads, so the lobby
        // comes up with them in place.
        saves().SetPref(Prefs::CompletedLevels, 8);
        saves().SetPref(Prefs::MapOpenTutorShowed, true);
        world().scenes().LoadScene("Level 9");
        ASSERT_TRUE(StepUntil(
            [] {
                // The wait begins while the scene is still loading, so each pointer is checked
                // before it is used. The limit is 900 steps.
                auto* c = Lobby::Lobby_Manager::GetLobby_DataController();
                auto* store = InAppManager::Instance.get();
                return GameManager::GameStage == GameStage::Lobby && c && c->IsInited() && store &&
                       store->_purchasingInitialized && UI::Shop::UIShopWindow::Instance;
            },
            900));
        world().StepSeconds(1);
    }
    bool FramesLoaded() { return world().scenes().IsLoaded(UI::Shop::PreviewLoader::kFramesScene); }
};

TEST_F(OfferPreviewLobbyTest, TheShopsLaserTowerPackIsBoughtThroughItsVideo) {
    const auto settings = ShopSettingsSO::OfGame();
    // The settings come back const, so the cast lets the test add a reward. It binds by reference:
    // the edit lands in the settings' own pack, and the purchase flag is later read through that
    // same pack.
    auto& pack = const_cast<ShopSettingsSO::ShopSet*>(settings->GetCurrentPremiumPackShopSet())->_specialOfferSettings;
    // The video stands in for the purchase just when the pack holds a laser tower. One is added if
    // the authored pack has none; otherwise the pack stays as it is.
    if (!UI::Shop::UI_Shop_PremiumPackContainer::RewardsHaveLaserTower(pack._rewards)) {
        pack._rewards.emplace_back();
        pack._rewards.back()._rewardType = RewardType::LaserTower;
    }
    auto* bar = Keldrath_Game::UI::UIBottomPanel::Instance.get();
    ASSERT_NE(bar, nullptr);
    bar->TabPressed(Keldrath_Game::UI::UIBottomPanel::SHOP_INDEX);
    world().StepSeconds(1);
    // The preview is reached through the pack block that owns the reference, so the test checks
    // the very window this block opens.
    auto& container = *UI::Shop::UIShopWindow::Instance->_premiumPackContainer;
    UI::Shop::UI_Shop_OfferPreviewWindow& preview = *container._offerPreviewWindow;
    container._mainButton->onClick.Invoke();
    world().StepSeconds(1);
    EXPECT_TRUE(preview.IsShowed());
    EXPECT_TRUE(FramesLoaded());
    EXPECT_FALSE(saves().GetBool(pack.GetSavePrefs())) << "the block's press opens the video, no purchase";
    EXPECT_FALSE(preview._costText->text().empty()) << "the pack's price on Buy";

    preview._buyButton->onClick.Invoke();
    // The purchase may take a number of steps to finish, so the saved flag is polled for up to 300
    // of them. The closing of the window and the unloading of the frames get another second after
    // that.
    ASSERT_TRUE(StepUntil([&] { return saves().GetBool(pack.GetSavePrefs()); }, 300));
    world().StepSeconds(1);
    EXPECT_FALSE(preview.IsShowed());
    EXPECT_FALSE(FramesLoaded());
    EXPECT_FALSE(world().FindObjectsOfType<UI::Shop::UI_Shop_CongratsWindow>().empty());
}

TEST_F(OfferPreviewLobbyTest, ThePackOffersVideoTakesTheArtsPlaceAndClosesWithTheOffer) {
    auto& button = *Lobby::Lobby_Manager::LobbyUIManager()->specialOfferButton->GetComponent<UI_SpecialOfferButton>();
    ASSERT_TRUE(button._button->gameObject().activeSelf());
    button._button->onClick.Invoke();
    UI_LaunchOffer_PackUI* offer = nullptr;
    // More than one pack offer can exist in the lobby, so the one active in the hierarchy is
    // taken. If several were active, the last one found would win.
    for (auto* o : world().FindObjectsOfType<UI_LaunchOffer_PackUI>())
        if (o->gameObject().activeInHierarchy()) offer = o;
    ASSERT_NE(offer, nullptr);
    const auto& pack = offer->SelectedShopSet()->GetSpecialOfferSettings();
    // Unlike the shop test, this one leaves the pack unedited and depends on the authored rewards.
    // Without a laser tower the video checks below would mean nothing, so the test stops here.
    ASSERT_TRUE(UI::Shop::UI_Shop_PremiumPackContainer::RewardsHaveLaserTower(pack._rewards))
        << "the second set's pack holds the laser tower";
    world().StepSeconds(1);
    ASSERT_TRUE(offer->ShowsVideoOffer());
    EXPECT_FALSE(offer->_backArtImage->gameObject().activeSelf());
    EXPECT_TRUE(offer->_offerPreviewWindow->IsShowed());
    EXPECT_TRUE(FramesLoaded());
    // The offer is read again after it closes, so closing has to leave its object alive. The
    // unloading must also finish although the offer that started the video is no longer on screen.
    offer->_closeButton->onClick.Invoke();
    world().StepSeconds(1);
    EXPECT_FALSE(offer->_offerPreviewWindow->IsShowed());
    EXPECT_FALSE(FramesLoaded()) << "unloaded although the offer went away";
}

}  // namespace
