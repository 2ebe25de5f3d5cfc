// The hard-level hero offer: only on a hard level, with a loan allowed and
// for a hero the player lacks; the tutorial level raises the tutorial instead.
#include <memory>

#include "framework/tests/flow_fixture.h"
#include "lobby/heroes/hero_data.h"
#include "lobby/heroes/heroes_list_object.h"
#include "lobby/heroes/heroes_manager.h"
#include "platform/core/game_object.h"
#include "shop/offers/ui_heroes_offers_manager.h"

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

}  // namespace
