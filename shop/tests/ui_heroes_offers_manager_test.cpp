// The hard-level hero offer: only on a hard level, with a loan allowed and
// for a hero the player lacks, at the current shop set's price; the tutorial
// level raises the tutorial instead. On the level after a loan the follow-up
// offer opens 1.5 s in, and its close ends the loan.
#include <memory>
#include <string>
#include <utility>

#include "framework/tests/flow_fixture.h"
#include "lobby/heroes/hero_data.h"
#include "lobby/heroes/heroes_list_object.h"
#include "lobby/heroes/heroes_manager.h"
#include "platform/core/game_object.h"
#include "framework/config/config_assets.h"
#include "shop/config/shop_settings_so.h"
#include "shop/offers/ui_heroes_offers_manager.h"
#include "shop/store/in_app_products_list.h"

namespace {

using Heroes::HeroesManager;
using UI::UIHeroesOffersManager;

class HeroOffersTest : public flow_testing::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        GameManager::GameData = gameData_;
        auto catalogue = std::make_shared<HeroesListObject>();
        auto hero = std::make_shared<Heroes::HeroData>();
        hero->id = 4;
        catalogue->heroDatas.push_back(hero);
        platform::GameObject& o = world().CreateObject("Offers");
        o.SetActive(false);
        heroes = o.AddComponent<HeroesManager>();
        heroes->allHeroes = catalogue;
        offers = o.AddComponent<UIHeroesOffersManager>();
        o.SetActive(true);
        offers->StartObject();
        (void)saves().SetPref(Prefs::CompletedLevels, 12);
    }
    void MakeCurrentLevelHard() {
        const std::string current = plan().GetCurrentLevel();
        plan().regions.front().additionalHardLevels = {{current}};
    }

    HeroesManager* heroes = nullptr;
    UIHeroesOffersManager* offers = nullptr;
};

TEST_F(HeroOffersTest, OfferNeedsAHardLevelAnAllowedLoanAndAHeroNotOwned) {
    EXPECT_FALSE(offers->TryToOpenHero(4));  // not a hard level
    MakeCurrentLevelHard();
    EXPECT_FALSE(offers->TryToOpenHero(9));  // no such hero
    ASSERT_NE(plan().GetCurrentLevel(), UIHeroesOffersManager::kTutorialLevel);
    EXPECT_TRUE(offers->TryToOpenHero(4));
    ASSERT_TRUE(offers->shownOffer().has_value());
    EXPECT_EQ(offers->shownOffer()->hero->id, 4);
    EXPECT_TRUE(heroes->GetSavedHeroData(4).offerSaw);

    offers->AddOneTry();  // one loan per level
    EXPECT_FALSE(offers->TryToOpenHero(4));
    EXPECT_EQ(HeroesManager::GetUnitToSpawn(), heroes->GetHeroByID(4)->prefab);
}

TEST_F(HeroOffersTest, TutorialLevelRaisesTheTutorialInsteadOfTheOffer) {
    auto& region = plan().regions.front();
    region.levels.insert(region.levels.begin() + Keldrath_Game::Scriptable::LevelsRegionsData::GetCurrentLevelIndex(),
                         UIHeroesOffersManager::kTutorialLevel);
    ASSERT_EQ(plan().GetCurrentLevel(), UIHeroesOffersManager::kTutorialLevel);
    MakeCurrentLevelHard();
    Heroes::HeroData* raised = nullptr;
    offers->OnStartHeroOfferTutorial.Add([&](Heroes::HeroData* h) { raised = h; });
    EXPECT_TRUE(offers->TryToOpenHero(4));
    ASSERT_NE(raised, nullptr);
    EXPECT_EQ(raised->id, 4);
    EXPECT_FALSE(offers->shownOffer().has_value());
}

TEST_F(HeroOffersTest, TheOfferSellsTheCurrentSetsIdWithItsSale) {
    struct Row {
        int completed;
        std::string id;
        bool sale;
    };
    // The authored first set sells hero 1 (as this test's hero 4) on sale up to 5 completed levels.
    auto settings = std::make_shared<ShopSettingsSO>(*ShopSettingsSO::OfGame());
    settings->_shopSets[0]._heroesSettings._shopHeroesList[0]._heroSO = 4;
    ConfigAssets::Put<ShopSettingsSO>(gameData_->main._shopSettingsSo, settings);
    const Row rows[] = {{5, InAppProductsList::heroItem1Sale._productID, true},
                        {6, InAppProductsList::heroItem1._productID, false},
                        {31, "", false}};  // a set without the hero
    offers->notOpenedHero = heroes->GetHeroByID(4);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.completed);
        (void)saves().SetPref(Prefs::CompletedLevels, row.completed);
        EXPECT_EQ(offers->GetHeroInappID(), std::make_pair(row.id, row.sale));
    }
    // The lobby's buy-hero button names no product: the window gets the set's.
    (void)saves().SetPref(Prefs::CompletedLevels, 6);
    offers->notOpenedHero = nullptr;
    offers->ShowOffer(heroes->GetHeroByID(4), false, "", nullptr, nullptr);
    ASSERT_TRUE(offers->shownOffer().has_value());
    EXPECT_EQ(offers->shownOffer()->inappID, InAppProductsList::heroItem1._productID);
}

TEST_F(HeroOffersTest, TheLevelAfterALoanOffersTheHeroAndItsCloseEndsTheLoan) {
    (void)saves().SetPref(Prefs::CompletedLevels, 11);
    offers->notOpenedHero = heroes->GetHeroByID(4);
    offers->AddOneTry();
    (void)saves().SetPref(Prefs::CompletedLevels, 12);
    ASSERT_TRUE(heroes->IsNeedOneTryOffer());
    platform::GameObject& locker = world().CreateObject("Locker");
    locker.SetActive(false);
    offers->heroesLocker = &locker;
    offers->StartObject();
    EXPECT_TRUE(locker.activeSelf());
    world().StepSeconds(1.4f);
    EXPECT_FALSE(offers->shownOffer().has_value());
    world().StepSeconds(0.2f);
    ASSERT_TRUE(offers->shownOffer().has_value());
    EXPECT_FALSE(locker.activeSelf());
    EXPECT_EQ(offers->shownOffer()->hero->id, 4);
    ASSERT_TRUE(offers->shownOffer()->onCloseAction);
    offers->shownOffer()->onCloseAction();
    EXPECT_EQ(heroes->playerHeroesData.oneTryHero.level, 0) << "closed without buying: the loan ends";
    EXPECT_FALSE(heroes->IsNeedOneTryOffer());
}

}  // namespace
