// The hero roster: what stands beside the board (selection or a one-level
// loan), hero cards from rewards, and the next hero to offer.
#include <memory>
#include <string>

#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "lobby/data/lobby_data_controller.h"
#include "lobby/data/progression_reward.h"
#include "lobby/heroes/hero_data.h"
#include "lobby/heroes/heroes_list_object.h"
#include "lobby/heroes/heroes_manager.h"
#include "platform/ui/text.h"
#include "platform/ui/button.h"
#include "lobby/lobby_links.h"
#include "lobby/heroes/lobby_buy_hero_button.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/tests/world_fixture.h"

namespace {

using Heroes::HeroData;
using Heroes::HeroesManager;

// Gives each test a catalogue of three heroes, ids 3, 5 and 8 at indices 0, 1 and 2. Tests reach
// into `heroDatas` by index but call the manager by id, so heroDatas[1] and hero 5 are the same
// hero. No manager exists until Manager() is called, which lets a test write prefs or change the
// catalogue first.
class HeroesManagerTest : public platform::testing::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        root = Template::Scriptable::GameDataObject::GetData();
        Template::Managers::GameManager::GameData = root;
        catalogue = std::make_shared<HeroesListObject>();
        for (int id : {3, 5, 8}) {
            auto hero = std::make_shared<HeroData>();
            hero->id = id;
            // The name GetUnitToSpawn() gives back, so "Hero5" in a check means that hero 5 stands
            // beside the board.
            hero->prefab = "Hero" + std::to_string(id);
            catalogue->heroDatas.push_back(hero);
        }
    }
    HeroesManager& Manager() {
        platform::GameObject& o = world().CreateObject("Heroes");
        // Kept inactive while the component is added, so the catalogue is in place before the
        // manager wakes and loads its roster.
        o.SetActive(false);
        auto* m = o.AddComponent<HeroesManager>();
        m->allHeroes = catalogue;
        o.SetActive(true);
        return *m;
    }
    Template::Scriptable::AbstractSavesDataObject& saves() { return *root->main.saves; }
    void SetCompleted(int n) { (void)saves().SetPref(Prefs::CompletedLevels, n); }

    std::shared_ptr<Template::Scriptable::GameDataObject> root;
    std::shared_ptr<HeroesListObject> catalogue;
};

// An id of -1 stands for no selection. The empty roster is written while the manager loads,
// without any change made to it. GetUnitToSpawn() is static and must answer with an empty name
// even before a manager exists.
TEST_F(HeroesManagerTest, FreshInstallWritesAnEmptyRosterAndPlacesNoHero) {
    EXPECT_EQ(HeroesManager::GetUnitToSpawn(), "");  // no manager yet
    HeroesManager& m = Manager();
    EXPECT_TRUE(m.isLoaded());
    EXPECT_NE(saves().GetString(Prefs::HeroesData).find("\"selectedHeroID\":-1"), std::string::npos);
    EXPECT_FALSE(m.HasHero());
    EXPECT_EQ(HeroesManager::GetUnitToSpawn(), "");
}

// A damaged roster text: not an object reads as a new roster, saved at once
// and its text logged; a member of the wrong type keeps its default alone.
TEST_F(HeroesManagerTest, DamagedRosterTextsReadAsANewRosterOrKeepDefaults) {
    // `fresh` marks texts that are dropped as a whole. In the third case the id "five" falls back
    // to -1 while hero 5 stays owned. In the fourth "yes" is no boolean, so hero 5 counts as not
    // owned, yet the selection of 5 is kept.
    struct Case {
        const char* text;
        bool fresh;
        int selected;
        bool ownsFive;
    };
    const Case cases[] = {
        {"[3, 5]", true, -1, false},
        {"not json at all", true, -1, false},
        {R"({"selectedHeroID": "five", "playerHeroes": [{"id": 5, "have": true, "xp": 2}]})", false, -1, true},
        {R"({"selectedHeroID": 5, "playerHeroes": [{"id": 5, "have": "yes"}]})", false, 5, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        // Cleared for each case, or a message from an earlier text could be taken for this one's.
        world().log().Clear();
        (void)saves().SetPref(Prefs::HeroesData, PrefValue(std::string(k.text)));
        HeroesManager& m = Manager();
        EXPECT_EQ(world().log().Contains(std::string("a new one is made: ") + k.text), k.fresh);
        EXPECT_EQ(m.playerHeroesData.selectedHeroID, k.selected);
        EXPECT_EQ(m.HasHero(5), k.ownsFive);
        if (k.fresh) EXPECT_EQ(saves().GetString(Prefs::HeroesData).front(), '{') << "the new roster is written";
        // The old manager has to be gone before the next case makes its own from a new text.
        platform::Destroy(&m.gameObject());
        world().Step(0.02f);
    }
}

// The first card makes hero 5 owned with 1 xp, selects it and raises both events once. The second
// only brings xp to 2.
TEST_F(HeroesManagerTest, HeroCardsSelectAndAnnounceANewHeroThenOnlyAddExperience) {
    HeroesManager& m = Manager();
    int added = 0, changed = 0;
    m.OnHeroAdded.Add([&] { ++added; });
    m.OnChangeHero.Add([&] { ++changed; });
    // Never initialised here: AddHero() works on the hero roster and needs no lobby record for it.
    auto* lobby = world().CreateObject("Lobby").AddComponent<Lobby::Lobby_DataController>();
    const Lobby::ProgressionReward card(catalogue->heroDatas[1]);
    ASSERT_EQ(card.rewardType, Lobby::ProgressionReward::ERewardType::Hero);

    lobby->AddHero(card);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(changed, 1);
    EXPECT_TRUE(m.HasHero(5));
    EXPECT_EQ(m.GetSavedHeroData(5).xp, 1);
    EXPECT_EQ(HeroesManager::GetUnitToSpawn(), "Hero5");

    lobby->AddHero(card);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(m.GetSavedHeroData(5).xp, 2);
    ASSERT_NE(m.GetSelectedHero(), nullptr);  // a second card does not toggle the selection off
    EXPECT_EQ(m.GetSelectedHero()->id, 5);

    // The roster was saved and reads back in a new manager.
    world().Destroy(m.gameObject());
    world().StepFrames(1);
    HeroesManager& again = Manager();
    EXPECT_EQ(again.GetSavedHeroData(5).xp, 2);
    EXPECT_EQ(HeroesManager::GetUnitToSpawn(), "Hero5");
}

// The lobby's buy-hero button: shown for a hero whose offer was seen and not
// taken; hidden once a card makes that hero owned (the roster change comes
// after the hero is owned), and never while the boss fight is loaded.
TEST_F(HeroesManagerTest, BuyHeroButtonOffersTheSeenHeroUntilACardMakesItOwned) {
    // One button is followed through its states: hidden, shown by an offer, hidden by the card,
    // shown again by another hero's offer. That last step matters, as it proves the card did not
    // switch the button off for good.
    HeroesManager& m = Manager();
    catalogue->heroDatas[1]->heroName = "Ilvara";
    // The face and the text are set before Init(), and two frames then pass so that the button has
    // settled before its visibility is read.
    const auto button = [&] {
        platform::GameObject& o = world().CreateObject("BuyHero");
        auto* b = o.AddComponent<Lobby::Lobby_BuyHeroButton>();
        platform::GameObject& face = world().CreateObject("Button", &o.transform());
        b->button = face.AddComponent<platform::Button>();
        b->text = face.AddComponent<platform::Text>();
        b->Init();
        world().StepFrames(2);
        return b;
    };
    Lobby::Lobby_BuyHeroButton* shown = button();
    const auto visible = [](const Lobby::Lobby_BuyHeroButton* b) { return b->button->gameObject().activeSelf(); };
    EXPECT_FALSE(visible(shown)) << "no offer seen yet";

    m.SetSawOffer(*catalogue->heroDatas[1]);
    EXPECT_TRUE(visible(shown));
    EXPECT_EQ(shown->text->text(), "Ilvara");

    auto* lobby = world().CreateObject("Lobby").AddComponent<Lobby::Lobby_DataController>();
    lobby->AddHero(Lobby::ProgressionReward(catalogue->heroDatas[1]));
    EXPECT_FALSE(visible(shown)) << "the card made the hero owned";

    m.SetSawOffer(*catalogue->heroDatas[2]);
    ASSERT_TRUE(visible(shown));
    Lobby::LobbyLinks& links = Lobby::LobbyLinks::Get();
    // LobbyLinks is shared by the whole process, so the predicate is put back at the end;
    // otherwise later tests would run as if in a boss fight. The checks in between are EXPECTs,
    // which carry on after a failure, whereas a failed ASSERT would return before the restore.
    const auto kept = links.bossFightPresent;
    links.bossFightPresent = [] { return true; };
    // A second button is needed because this one goes through Init() with the boss fight already
    // present.
    Lobby::Lobby_BuyHeroButton* inBoss = button();
    m.SetSawOffer(*catalogue->heroDatas[0]);
    EXPECT_FALSE(visible(inBoss)) << "hidden for good in the boss fight";
    links.bossFightPresent = kept;
}

// The loan is tied to the number of completed levels. At 20 the lent hero 8 stands in front of the
// selected hero 3, and a second loan is refused. At 21 the loan has run out, hero 3 is back and an
// offer is due.
TEST_F(HeroesManagerTest, LentHeroStandsOnItsLevelOnlyAndIsOfferedOnTheNext) {
    SetCompleted(20);
    HeroesManager& m = Manager();
    m.SelectHero(3);
    ASSERT_TRUE(m.IsCanAddOneTryHero());
    m.AddOneTryHero(catalogue->heroDatas[2].get());
    EXPECT_EQ(HeroesManager::GetUnitToSpawn(), "Hero8");
    EXPECT_FALSE(m.IsCanAddOneTryHero());  // one loan per level

    SetCompleted(21);
    EXPECT_EQ(HeroesManager::GetUnitToSpawn(), "Hero3");
    EXPECT_TRUE(m.IsNeedOneTryOffer());

    m.SelectHero(3);  // the selected id again deselects
    EXPECT_FALSE(m.HasHero());
    // A record read back with the empty loan behaves as having none.
    m.AddOneTryHero(nullptr);
    // With an empty loan just recorded, a count of 0 must not make it pass for a loan on the
    // current level.
    SetCompleted(0);
    EXPECT_FALSE(m.HasHero());
    EXPECT_EQ(HeroesManager::GetUnitToSpawn(), "");
}

// Hero 3 cannot be owned, so the search starts at 5. Experience makes a hero owned, which moves
// the offer on to 8 and then to null, so callers must expect no hero at all.
TEST_F(HeroesManagerTest, NextHeroToOfferFollowsTheCatalogueAndSkipsUnownable) {
    catalogue->heroDatas[0]->canBeOwned = false;
    HeroesManager& m = Manager();
    ASSERT_NE(m.GetClosedHero(), nullptr);
    EXPECT_EQ(m.GetClosedHero()->id, 5);
    m.AddXPtoHero(5, 1);
    EXPECT_EQ(m.GetClosedHero()->id, 8);
    m.AddXPtoHero(8, 1);
    EXPECT_EQ(m.GetClosedHero(), nullptr);
}

// Without a table the power is 0 whatever the level. With three rows, level -1 reads the first
// row, level 1 its own, and level 7 the last.
TEST(HeroDataTest, StatsRowIsClampedToTheTable) {
    HeroData hero;
    EXPECT_EQ(hero.GetHeroStats(2).Power(), 0);
    // The first number of each row is the one Power() returns.
    hero.stats = {{0, 0}, {5, 2}, {10, 4}};
    const std::pair<int, int> cases[] = {{-1, 0}, {1, 5}, {7, 10}};
    for (const auto& [level, power] : cases) EXPECT_EQ(hero.GetHeroStats(level).Power(), power) << level;
}

}  // namespace
