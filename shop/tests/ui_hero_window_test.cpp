// The hero offer window: the hero's offer scene lives while the window is
// open, the close button shows 2 s after a sale opens (also while the game is
// paused) and never for a loan, and a loan lends the hero and closes.
#include <memory>
#include <string>

#include "framework/tests/flow_fixture.h"
#include "lobby/heroes/hero_data.h"
#include "lobby/heroes/heroes_list_object.h"
#include "lobby/heroes/heroes_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_builder.h"
#include "shop/offers/ui_hero_window.h"

namespace {

using Heroes::HeroesManager;
using UI::UIHeroWindow;

class HeroWindowTest : public flow_testing::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        GameManager::GameData = gameData_;
        auto catalogue = std::make_shared<HeroesListObject>();
        for (int id : {4, 5}) {
            auto hero = std::make_shared<Heroes::HeroData>();
            hero->id = id;
            hero->offerScene = "Offer " + std::to_string(id);
            world().scenes().Register(hero->offerScene, [](platform::Scene& s) { s.CreateObject("Preview"); });
            catalogue->heroDatas.push_back(hero);
        }
        platform::GameObject& o = world().CreateObject("Offers");
        o.SetActive(false);
        heroes = o.AddComponent<HeroesManager>();
        heroes->allHeroes = catalogue;
        window = o.AddComponent<UIHeroWindow>();
        window->buyButton = world().CreateObject("Buy", &o.transform()).AddComponent<platform::Button>();
        window->closeButton = &world().CreateObject("Close", &o.transform());
        o.SetActive(true);
        (void)saves().SetPref(Prefs::CompletedLevels, 12);
    }
    bool Loaded(int id) { return world().scenes().IsLoaded("Offer " + std::to_string(id)); }

    HeroesManager* heroes = nullptr;
    UIHeroWindow* window = nullptr;
};

TEST_F(HeroWindowTest, TheCloseButtonShowsTwoSecondsIntoASaleAndNeverForALoan) {
    for (const bool buy : {true, false}) {
        SCOPED_TRACE(buy ? "sale" : "loan");
        world().time().timeScale = 0;
        window->Show(heroes->GetHeroByID(4), false, {}, nullptr, nullptr, buy);
        world().StepSeconds(1.9f);
        EXPECT_FALSE(window->closeButton->activeSelf());
        world().StepSeconds(0.2f);
        EXPECT_EQ(window->closeButton->activeSelf(), buy) << "in real time";
        world().time().timeScale = 1;
        window->Hide();
        world().Step(flow_testing::kFrame);
    }
}

TEST_F(HeroWindowTest, TheOfferSceneLivesWhileTheWindowIsOpen) {
    int closed = 0;
    window->Show(heroes->GetHeroByID(4), false, {}, nullptr, [&] { ++closed; }, true);
    world().Step(flow_testing::kFrame);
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
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(window->offerScene().empty());

    // A loan: the buy button lends the hero for this level and closes.
    window->Show(heroes->GetHeroByID(5), false, {}, nullptr, nullptr, false);
    world().Step(flow_testing::kFrame);
    EXPECT_TRUE(platform::ui::Click(*window->buyButton));
    world().StepSeconds(0.1f);
    EXPECT_FALSE(Loaded(5));
    EXPECT_EQ(HeroesManager::GetUnitToSpawn(), heroes->GetHeroByID(5)->prefab);
    EXPECT_FALSE(heroes->IsCanAddOneTryHero());
}

}  // namespace
