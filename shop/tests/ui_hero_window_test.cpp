// The hero offer window: the hero's offer scene lives while the window is
// open (one load at a time, none left behind by a close during its load),
// the close button shows 2 s after a sale opens (also while the game is
// paused) and never for a loan, a loan lends the hero and closes, and the buy
// button buys through the store at the shop's price.
#include <memory>
#include <string>
#include <vector>

#include "framework/tests/flow_fixture.h"
#include "lobby/heroes/hero_data.h"
#include "lobby/heroes/heroes_list_object.h"
#include "lobby/heroes/heroes_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_builder.h"
#include "framework/config/config_assets.h"
#include "platform/services/services.h"
#include "platform/testing/scripted_store.h"
#include "platform/ui/text.h"
#include "shop/config/shop_settings_so.h"
#include "shop/offers/ui_hero_window.h"
#include "shop/store/in_app_manager.h"
#include "shop/store/in_app_products_list.h"

namespace {

using Heroes::HeroesManager;
using UI::UIHeroWindow;

// Puts the heroes manager and the offer window on one object, with two heroes whose offer scenes
// hold a single preview object.
class HeroWindowTest : public flow_testing::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        GameManager::GameData = gameData_;
        auto catalogue = std::make_shared<HeroesListObject>();
        // Two heroes are needed so that one offer can replace another. Each scene is registered
        // under the name stored in its hero, the name by which the window has to load it.
        for (int id : {4, 5}) {
            auto hero = std::make_shared<Heroes::HeroData>();
            hero->id = id;
            hero->offerScene = "Offer " + std::to_string(id);
            world().scenes().Register(hero->offerScene, [](platform::Scene& s) { s.CreateObject("Preview"); });
            catalogue->heroDatas.push_back(hero);
        }
        platform::GameObject& o = world().CreateObject("Offers");
        // The object stays inactive while its components are wired up, so they first become active
        // with the catalogue and the buttons already in place.
        o.SetActive(false);
        heroes = o.AddComponent<HeroesManager>();
        heroes->allHeroes = catalogue;
        window = o.AddComponent<UIHeroWindow>();
        window->buyButton = world().CreateObject("Buy", &o.transform()).AddComponent<platform::Button>();
        window->closeButton = &world().CreateObject("Close", &o.transform());
        o.SetActive(true);
        (void)saves().SetPref(Prefs::CompletedLevels, 12);
    }
    // Builds the scene name the same way as SetUp does; the two must change together.
    bool Loaded(int id) { return world().scenes().IsLoaded("Offer " + std::to_string(id)); }

    HeroesManager* heroes = nullptr;
    UIHeroWindow* window = nullptr;
};

// Both kinds of offer run through the same steps, and the close button's state at the end must
// equal the buy flag.
TEST_F(HeroWindowTest, TheCloseButtonShowsTwoSecondsIntoASaleAndNeverForALoan) {
    for (const bool buy : {true, false}) {
        SCOPED_TRACE(buy ? "sale" : "loan");
        // Game time stands still from here, so a button that waited on scaled time would never
        // appear. The steps reach 1.9 s and then 2.1 s, one on each side of the 2 s limit.
        world().time().timeScale = 0;
        window->Show(heroes->GetHeroByID(4), false, {}, nullptr, nullptr, buy);
        world().StepSeconds(1.9f);
        EXPECT_FALSE(window->closeButton->activeSelf());
        world().StepSeconds(0.2f);
        EXPECT_EQ(window->closeButton->activeSelf(), buy) << "in real time";
        world().time().timeScale = 1;
        // Closes the window and gives it a frame, so the loan pass starts from a closed window and
        // not from the sale's visible button.
        window->Hide();
        world().Step(flow_testing::kFrame);
    }
}

// Follows the scene through opening, replacement and closing, then through a loan. Each step is
// given 0.1 s, since loading and unloading take some frames.
TEST_F(HeroWindowTest, TheOfferSceneLivesWhileTheWindowIsOpen) {
    int closed = 0;
    window->Show(heroes->GetHeroByID(4), false, {}, nullptr, [&] { ++closed; }, true);
    world().StepSeconds(0.1f);
    EXPECT_TRUE(Loaded(4));
    EXPECT_TRUE(heroes->GetSavedHeroData(4).offerSaw) << "a sale marks the offer seen";
    // A second hero's offer takes the place of the first's.
    window->Show(heroes->GetHeroByID(5), false, {}, nullptr, [&] { ++closed; }, true);
    world().StepSeconds(0.1f);
    EXPECT_FALSE(Loaded(4));
    EXPECT_TRUE(Loaded(5));
    window->Hide();
    world().StepSeconds(0.1f);
    EXPECT_FALSE(Loaded(5));
    // Both offers were given a callback that counts, yet the total is one: being replaced by
    // another offer does not count as a close.
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(window->offerScene().empty());

    // A loan: the buy button lends the hero for this level and closes.
    window->Show(heroes->GetHeroByID(5), false, {}, nullptr, nullptr, false);
    world().StepSeconds(0.1f);
    EXPECT_TRUE(platform::ui::Click(*window->buyButton));
    world().StepSeconds(0.1f);
    EXPECT_FALSE(Loaded(5));
    EXPECT_EQ(HeroesManager::GetUnitToSpawn(), heroes->GetHeroByID(5)->prefab);
    // The loan is used up by the click, so no second hero can be lent on this level.
    EXPECT_FALSE(heroes->IsCanAddOneTryHero());
}

TEST_F(HeroWindowTest, ACloseDuringTheLoadLeavesNoSceneAndShowsLoadOneCopy) {
    // Counts scenes by name, because IsLoaded would answer the same for one copy as for two.
    const auto copies = [this] {
        int n = 0;
        for (int i = 0; i < world().scenes().sceneCount(); ++i) n += world().scenes().GetSceneAt(i).name() == "Offer 4";
        return n;
    };
    window->Show(heroes->GetHeroByID(4), false, {}, nullptr, nullptr, true);
    world().Step(flow_testing::kFrame);
    // Stops the test if the load is already over after one frame, as the calls below would then no
    // longer fall into a running load.
    ASSERT_FALSE(Loaded(4)) << "still loading";
    // Close, open, close and open again all happen within one frame, while the first load is still
    // running. The last request is an open one, so the scene must end up loaded, and once.
    window->Hide();
    window->Show(heroes->GetHeroByID(4), false, {}, nullptr, nullptr, true);
    window->Hide();
    window->Show(heroes->GetHeroByID(4), false, {}, nullptr, nullptr, true);
    // Checked after every frame, because an extra copy might exist for a moment and be gone by the
    // end.
    for (int i = 0; i < 10; ++i) {
        world().Step(flow_testing::kFrame);
        EXPECT_LE(copies(), 1);
    }
    EXPECT_TRUE(Loaded(4));
    // Closed while loading: the scene goes once its load ends.
    window->Show(heroes->GetHeroByID(5), false, {}, nullptr, nullptr, true);
    world().Step(flow_testing::kFrame);
    // Here the last request is a close. Hero 4's loaded scene and hero 5's unfinished one must
    // both be gone, although the second can leave only after its load has ended.
    window->Hide();
    world().StepSeconds(0.2f);
    EXPECT_FALSE(Loaded(4));
    EXPECT_FALSE(Loaded(5));
}

TEST_F(HeroWindowTest, TheBuyButtonBuysAtTheShopsPriceAndClosesOncePaid) {
    platform::Services& services = platform::ServicesOf(world());
    // Installed before the InAppManager is created, so the manager meets this store. It answers
    // when the test calls one of its Deliver functions, which makes the time between request and
    // payment visible.
    auto& store = services.Install<platform::ScriptedStore>(services.dispatcher());
    // Works on a copy, so the change to the first set's hero does not reach the authored settings.
    // Put then makes the copy the one the game finds.
    auto settings = std::make_shared<ShopSettingsSO>(*ShopSettingsSO::OfGame());
    settings->_shopSets[0]._heroesSettings._shopHeroesList[0]._heroSO = 4;
    ConfigAssets::Put<ShopSettingsSO>(gameData_->main._shopSettingsSo, settings);
    (void)saves().SetPref(Prefs::CompletedLevels, 3);
    world().CreateObject("InAppManager").AddComponent<InAppManager>();
    window->buyButtonText = world().CreateObject("Price", &window->buyButton->transform()).AddComponent<platform::Text>();
    // The store reports itself ready before the window opens, so the price can come from the
    // store.
    store.DeliverInitialized();
    world().Step(flow_testing::kFrame);

    int pressed = 0, closed = 0;
    window->Show(heroes->GetHeroByID(4), false, InAppProductsList::heroItem1._productID, [&] { ++pressed; },
                 [&] { ++closed; }, true);
    world().StepSeconds(0.1f);
    EXPECT_EQ(window->buyButtonText->text(), "$8.99");
    EXPECT_TRUE(platform::ui::Click(*window->buyButton));
    // The click runs the caller's action at once and sends one request, while the close action has
    // to wait for the payment.
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(store.purchaseRequests(), std::vector<std::string>{InAppProductsList::heroItem1._productID});
    world().StepSeconds(0.5f);
    EXPECT_EQ(closed, 0) << "open until the store answers";
    // The payment triggers everything that was held back: the hero is owned, 8.99 is added to the
    // money spent, the window closes and its scene goes. The purchase is confirmed to the store
    // exactly once.
    store.DeliverPurchase(InAppProductsList::heroItem1._productID);
    world().StepSeconds(0.1f);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(heroes->HasHero(4));
    EXPECT_FLOAT_EQ(saves().GetFloat(Prefs::TotalMoneySpent), 8.99f);
    EXPECT_FALSE(Loaded(4));
    EXPECT_EQ(store.confirmations().size(), 1u);
}

}  // namespace
