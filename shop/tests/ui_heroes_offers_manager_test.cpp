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
#include "lobby/data/lobby_data_controller.h"
#include "lobby/heroes/heroes_manager.h"
#include "lobby/lobby_manager.h"
#include "lobby/ui/ui_bottom_panel.h"
#include "platform/core/game_object.h"
#include "framework/config/config_assets.h"
#include "shop/config/shop_settings_so.h"
#include "shop/offers/ui_heroes_offers_manager.h"
#include "shop/store/in_app_products_list.h"

namespace {

using Heroes::HeroesManager;
using UI::UIHeroesOffersManager;

// Puts the heroes manager and the offers manager on one object, with hero 4 as the whole
// catalogue, so any other id is unknown.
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
        // Inactive until both components are there and the catalogue is set, so neither becomes
        // active half wired.
        o.SetActive(false);
        heroes = o.AddComponent<HeroesManager>();
        heroes->allHeroes = catalogue;
        offers = o.AddComponent<UIHeroesOffersManager>();
        o.SetActive(true);
        // Called by hand, as the start of a level. The loan test calls it a second time to start
        // the level after the loan.
        offers->StartObject();
        (void)saves().SetPref(Prefs::CompletedLevels, 12);
    }
    // Marks the level that is current at the moment of the call, by name. Call it after the
    // progress and the list of levels are final; a later change to either makes another level
    // current, and that one is not hard.
    void MakeCurrentLevelHard() {
        const std::string current = plan().GetCurrentLevel();
        plan().regions.front().additionalHardLevels = {{current}};
    }

    HeroesManager* heroes = nullptr;
    UIHeroesOffersManager* offers = nullptr;
};

// Adds the conditions one at a time, so each refusal has one cause: first the level is not hard,
// then the hero is unknown, and at the end the loan has been used.
TEST_F(HeroOffersTest, OfferNeedsAHardLevelAnAllowedLoanAndAHeroNotOwned) {
    EXPECT_FALSE(offers->TryToOpenHero(4));  // not a hard level
    MakeCurrentLevelHard();
    EXPECT_FALSE(offers->TryToOpenHero(9));  // no such hero
    // On the tutorial level the call would also return true but show no offer, so the test makes
    // sure that it is on another level.
    ASSERT_NE(plan().GetCurrentLevel(), UIHeroesOffersManager::kTutorialLevel);
    EXPECT_TRUE(offers->TryToOpenHero(4));
    ASSERT_TRUE(offers->shownOffer().has_value());
    EXPECT_EQ(offers->shownOffer()->hero->id, 4);
    EXPECT_TRUE(heroes->GetSavedHeroData(4).offerSaw);

    // AddOneTry takes no hero as argument. Here it follows the offer that was just opened for hero
    // 4; the loan test sets notOpenedHero itself first.
    offers->AddOneTry();  // one loan per level
    EXPECT_FALSE(offers->TryToOpenHero(4));
    EXPECT_EQ(HeroesManager::GetUnitToSpawn(), heroes->GetHeroByID(4)->prefab);
}

TEST_F(HeroOffersTest, TutorialLevelRaisesTheTutorialInsteadOfTheOffer) {
    auto& region = plan().regions.front();
    // Inserting at the current index makes the tutorial level the current one and moves the former
    // one back by a place. The progress stays as it was.
    region.levels.insert(region.levels.begin() + Keldrath_Game::Scriptable::LevelsRegionsData::GetCurrentLevelIndex(),
                         UIHeroesOffersManager::kTutorialLevel);
    ASSERT_EQ(plan().GetCurrentLevel(), UIHeroesOffersManager::kTutorialLevel);
    // Must follow the insertion, since it marks whichever level is current.
    MakeCurrentLevelHard();
    Heroes::HeroData* raised = nullptr;
    offers->OnStartHeroOfferTutorial.Add([&](Heroes::HeroData* h) { raised = h; });
    // True means that the call led to something, not that an offer is open: here the event is
    // raised and shownOffer stays empty.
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
    // Put into a copy of the settings, so the authored ones keep their own hero.
    settings->_shopSets[0]._heroesSettings._shopHeroesList[0]._heroSO = 4;
    ConfigAssets::Put<ShopSettingsSO>(gameData_->main._shopSettingsSo, settings);
    // 5 and 6 completed levels lie on the two sides of the sale's end: 5 still gets the sale
    // product, 6 the regular one.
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
    // Cleared so that the product can be found only through the hero passed to ShowOffer, not
    // through one left from the rows above.
    offers->notOpenedHero = nullptr;
    offers->ShowOffer(heroes->GetHeroByID(4), false, "", nullptr, nullptr);
    ASSERT_TRUE(offers->shownOffer().has_value());
    EXPECT_EQ(offers->shownOffer()->inappID, InAppProductsList::heroItem1._productID);
}

// The loan is made at 11 completed levels and the count then goes to 12, because the follow-up
// offer belongs to the level after the loan.
TEST_F(HeroOffersTest, TheLevelAfterALoanOffersTheHeroAndItsCloseEndsTheLoan) {
    (void)saves().SetPref(Prefs::CompletedLevels, 11);
    offers->notOpenedHero = heroes->GetHeroByID(4);
    offers->AddOneTry();
    (void)saves().SetPref(Prefs::CompletedLevels, 12);
    ASSERT_TRUE(heroes->IsNeedOneTryOffer());
    platform::GameObject& locker = world().CreateObject("Locker");
    // Hidden beforehand, so its appearance below is the work of StartObject. It stays up until the
    // offer opens and goes away with that.
    locker.SetActive(false);
    offers->heroesLocker = &locker;
    offers->StartObject();
    EXPECT_TRUE(locker.activeSelf());
    // 1.4 s and then 1.6 s lie on the two sides of the 1.5 s delay.
    world().StepSeconds(1.4f);
    EXPECT_FALSE(offers->shownOffer().has_value());
    world().StepSeconds(0.2f);
    ASSERT_TRUE(offers->shownOffer().has_value());
    EXPECT_FALSE(locker.activeSelf());
    EXPECT_EQ(offers->shownOffer()->hero->id, 4);
    ASSERT_TRUE(offers->shownOffer()->onCloseAction);
    // Called directly, as if the window had been closed without a purchase. Ending the loan also
    // ends the need for the follow-up, so the offer does not come back.
    offers->shownOffer()->onCloseAction();
    EXPECT_EQ(heroes->playerHeroesData.oneTryHero.level, 0) << "closed without buying: the loan ends";
    EXPECT_FALSE(heroes->IsNeedOneTryOffer());
}

// Three things can light the badges: the lobby appearing, a change of its data and an added hero.
// The badges are cleared before each of them, so a lit one can be traced to its cause.
TEST_F(HeroOffersTest, TheUpgradeBadgeWaitsForTheLobbyThenFollowsItsProgressAndAnAddedHero) {
    platform::GameObject& barObject = world().CreateObject("TabBar");
    auto* bar = barObject.AddComponent<Keldrath_Game::UI::UIBottomPanel>();
    bar->magicWarningIcon = &world().CreateObject("MagicBadge");
    offers->warning = &world().CreateObject("UpgradeBadge");
    // The upgrade badge and the bottom panel's icon are compared as a pair, since they must change
    // together.
    const auto badges = [&] { return std::make_pair(offers->warning->activeSelf(), bar->magicWarningIcon->activeSelf()); };
    const auto clear = [&] {
        offers->warning->SetActive(false);
        bar->magicWarningIcon->SetActive(false);
    };
    clear();
    // The second entry is the xp needed for the second level, so an owned hero with 2 xp can be
    // upgraded and one with 1 xp cannot.
    heroes->GetHeroByID(4)->levels = {0, 2, 5};
    // A reference to the saved entry itself, so later changes to xp are seen by the manager
    // without being stored again.
    HeroesManager::Hero& entry = heroes->GetSavedHeroData(4);
    entry.Buy();
    entry.xp = 2;  // enough for its second level
    world().StepFrames(3);
    EXPECT_EQ(badges(), std::make_pair(false, false)) << "no lobby yet";

    platform::GameObject& lobby = world().CreateObject("Lobby");
    // Kept inactive until dataController is set, so the lobby does not appear to the offers
    // without its data.
    lobby.SetActive(false);
    auto* manager = lobby.AddComponent<Lobby::Lobby_Manager>();
    manager->dataController = lobby.AddComponent<Lobby::Lobby_DataController>();
    lobby.SetActive(true);
    world().StepFrames(2);
    EXPECT_EQ(badges(), std::make_pair(true, true)) << "checked once the lobby is there";

    struct Row {
        int xp;
        bool lit;
    };
    // The badges start cleared and ChangeData has the xp checked again: 1 leaves them dark and 2
    // lights them.
    for (const Row& row : {Row{1, false}, Row{2, true}}) {
        clear();
        entry.xp = row.xp;
        manager->dataController->ChangeData();
        EXPECT_EQ(badges(), std::make_pair(row.lit, row.lit)) << row.xp;
    }
    // A hero a reward added lights them without the check.
    clear();
    // With 1 xp the upgrade check would leave the badges dark, so the light below comes from the
    // added hero alone.
    entry.xp = 1;
    heroes->OnHeroAddedEvent();
    EXPECT_EQ(badges(), std::make_pair(true, true));

    // The lobby's record outlives the level's offers: nothing of them stays on it.
    const std::size_t withOffers = manager->dataController->OnLobbyDataChanged().Count();
    // Destroys the object that carries both managers, so neither offers nor heroes may be used
    // after this. Exactly one listener must leave the lobby's event, which would otherwise call
    // into a destroyed component.
    platform::Destroy(&offers->gameObject());
    world().StepFrames(1);
    EXPECT_EQ(manager->dataController->OnLobbyDataChanged().Count(), withOffers - 1);
}

}  // namespace
