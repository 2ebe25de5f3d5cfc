// The bastion skins by their index: the opened list in its key (older saves
// wrote the ids as text), the draw of a skin to win, the archers tower and
// the skin put on the bastion.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/config/game_data_object.h"
#include "framework/config/skin_object.h"
#include "framework/flow/game_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "battle/merge/merger.h"
#include "lobby/heroes/heroes_manager.h"
#include "lobby/skins/bastion_skins_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/tests/world_fixture.h"

namespace {

using Keldrath_Game::BastionSkinsManager;
using Keldrath_Game::Scriptable::SkinObject;

class BastionSkinsTest : public platform::testing::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Template::Managers::GameManager::GameData = Template::Scriptable::GameDataObject::GetData();
        saves = Template::Managers::GameManager::GameData->main.saves;
    }
    // `count` skins named Skin0.., those in `hidden` never offered.
    BastionSkinsManager& Manager(int count, std::vector<int> hidden = {}) {
        auto* m = world().CreateObject("PlayerBastion").AddComponent<BastionSkinsManager>();
        for (int i = 0; i < count; ++i) {
            auto skin = std::make_shared<SkinObject>();
            skin->name = "Skin" + std::to_string(i);
            skin->tower.tower = "Tower" + std::to_string(i);
            skin->tower.position = {0, 0, static_cast<float>(i)};
            for (int h : hidden) skin->hided = skin->hided || h == i;
            m->skinsList.push_back(skin);
        }
        return *m;
    }
    void Store(const std::string& opened) { (void)saves->SetPref(Prefs::OpenedSkins, PrefValue(opened)); }
    std::string Stored() { return saves->GetString(Prefs::OpenedSkins); }
    std::shared_ptr<Template::Scriptable::AbstractSavesDataObject> saves;
};

TEST_F(BastionSkinsTest, OpenedSkinsAreReadAsIndicesAndWrittenAsAnArrayOfIntegers) {
    struct Case {
        const char* stored;
        std::vector<std::int32_t> opened;
        std::vector<std::int32_t> closed;
        const char* after;  // the key once loaded: the load writes the completed records back
    } cases[] = {
        {"", {0}, {1, 2, 3, 4}, "[0]"},  // a fresh install owns the first skin
        {"  ", {0}, {1, 2, 3, 4}, "[0]"},
        {"[3,0]", {0, 3}, {1, 2, 4}, "[0,3]"},
        {R"(["0","3"])", {0, 3}, {1, 2, 4}, "[0,3]"},  // as older saves hold it
        {"[4,9,-1,2]", {2, 4}, {0, 1, 3}, "[2,4]"},   // ids outside the list are ignored
        {"{not", {0}, {1, 2, 3, 4}, "[0]"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.stored);
        Store(k.stored);
        BastionSkinsManager& m = Manager(5);
        m.LoadSkins();
        EXPECT_EQ(m.openedSkins, k.opened);
        EXPECT_EQ(m.notOpened, k.closed);
        EXPECT_EQ(Stored(), k.after);
        m.Save();
        std::string written = "[";
        for (std::size_t i = 0; i < k.opened.size(); ++i) written += (i ? "," : "") + std::to_string(k.opened[i]);
        EXPECT_EQ(Stored(), written + "]");
        platform::Destroy(&m.gameObject());
    }
}

TEST_F(BastionSkinsTest, BricksPaidBeforeTheListIsReadKeepTheSavedList) {
    Store("[0,2]");
    BastionSkinsManager& m = Manager(3);
    m.buildData.AddBricks(5);  // a level end pays them
    m.Save();
    EXPECT_EQ(Stored(), "[0,2]");
    EXPECT_EQ(m.NotUsedSkinID(), 1);
    EXPECT_EQ(m.openedSkins, (std::vector<std::int32_t>{0, 2}));
}

TEST_F(BastionSkinsTest, AddingASkinOwnsItOnceAndSavesIt) {
    Store("[0]");
    BastionSkinsManager& m = Manager(4);
    m.LoadSkins();
    m.AddSkin(2, true);
    m.AddSkin(2, true);
    m.AddSkin(0, false);
    EXPECT_EQ(m.openedSkins, (std::vector<std::int32_t>{0, 2}));
    EXPECT_EQ(m.notOpened, (std::vector<std::int32_t>{1, 3}));
    EXPECT_EQ(Stored(), "[0,2]");
}

TEST_F(BastionSkinsTest, ASkinToWinIsNeverOpenedNorHidden) {
    struct Case {
        int count;
        const char* stored;
        std::vector<int> hidden;
        std::vector<int> allowed;  // empty: -1
    } cases[] = {
        {3, "[0,1,2]", {}, {}},
        {3, "[0]", {1, 2}, {}},  // only hidden skins left
        {4, "[0]", {1, 3}, {2}},
        {5, "[0,2]", {}, {1, 3, 4}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.stored);
        Store(k.stored);
        BastionSkinsManager& m = Manager(k.count, k.hidden);
        for (int draw = 0; draw < 20; ++draw) {
            const int id = m.NotUsedSkinID();  // loads the lists itself
            if (k.allowed.empty()) {
                EXPECT_EQ(id, -1);
            } else if (id != -1) {
                EXPECT_NE(std::find(k.allowed.begin(), k.allowed.end(), id), k.allowed.end()) << id;
            } else {
                // Five hidden draws in a row give up.
                EXPECT_FALSE(k.hidden.empty());
            }
        }
        platform::Destroy(&m.gameObject());
    }
}

TEST_F(BastionSkinsTest, TheArchersTowerIsKnownByItsPlaceInTheList) {
    BastionSkinsManager& m = Manager(3);
    EXPECT_EQ(m.ArchersTowerID(), -1);
    m.rewardTowerArcher = m.skinsList[2];
    EXPECT_EQ(m.ArchersTowerID(), 2);
    m.rewardTowerArcher = std::make_shared<SkinObject>();
    EXPECT_EQ(m.ArchersTowerID(), -1);
}

TEST_F(BastionSkinsTest, SettingASkinReplacesTheTowerAndRemembersIt) {
    for (int i = 0; i < 2; ++i)
        world().templates().Register("Tower" + std::to_string(i), [](platform::GameObject&) {});
    BastionSkinsManager& m = Manager(3);
    m.SetSkin(1);
    ASSERT_TRUE(m.tower);
    EXPECT_EQ(m.tower->gameObject().name, "Tower1 (Clone)");
    EXPECT_EQ(m.tower->parent(), &m.transform());
    EXPECT_FLOAT_EQ(m.tower->localPosition().z, 1);
    const platform::Ref<platform::Transform> first = m.tower;
    m.SetSkin(2);  // no model for it: the old one goes all the same
    world().Step(1.0f / 60);
    EXPECT_FALSE(first);
    EXPECT_FALSE(m.tower);
    EXPECT_EQ(m.CurrentSkin, 2);
    EXPECT_EQ(saves->GetInt(Prefs::BastionSkin), 2);
}

// A skin opened or asked about before anything read the lists: the load
// must not rebuild the list without it, nor the save write a list without
// the stored skins.
TEST_F(BastionSkinsTest, ASkinOpenedBeforeTheListsAreReadIsKept) {
    Store("[0,2]");
    BastionSkinsManager& m = Manager(4);
    m.AddSkin(3, true);
    EXPECT_EQ(Stored(), "[0,2,3]");
    EXPECT_EQ(m.openedSkins, (std::vector<std::int32_t>{0, 2, 3}));
    platform::Destroy(&m.gameObject());
    world().Step(1.0f / 60);

    BastionSkinsManager& fresh = Manager(4);
    EXPECT_FLOAT_EQ(fresh.GetBuildPercent(2), 1) << "opened in the key, not yet read";
    fresh.CheckBuildSkin();
    EXPECT_EQ(fresh.buildData.lastBuildSkin, 1);
}

TEST_F(BastionSkinsTest, IdsOutsideTheListChangeNothingStored) {
    Store("[0]");
    (void)saves->SetPref(Prefs::BastionSkin, PrefValue(1));
    BastionSkinsManager& m = Manager(3);
    m.LoadSkins();
    m.AddSkin(7, true);
    m.AddSkin(-1, true);
    EXPECT_EQ(m.openedSkins, (std::vector<std::int32_t>{0}));
    EXPECT_EQ(Stored(), "[0]");
    for (int id : {3, -1}) {
        SCOPED_TRACE(id);
        m.SetSkin(id);
        EXPECT_EQ(m.CurrentSkin, 0) << "the first skin is shown";
        EXPECT_EQ(saves->GetInt(Prefs::BastionSkin), 1) << "the stored choice stays";
    }
}

// Only the player's choice reaches the file at once; the start-up put-on
// waits for the next save point.
TEST_F(BastionSkinsTest, AChosenSkinIsWrittenAtOnce) {
    Store("[0,1]");
    BastionSkinsManager& m = Manager(3);
    m.LoadSkins();
    // Shared: a waiter left pending is called by a later test's save.
    const auto writes = std::make_shared<int>(0);
    const auto count = [this, writes] { saves->WhenWritten([writes](bool) { ++*writes; }); };
    count();
    m.SetSkin(1);
    EXPECT_EQ(*writes, 0);
    m.ChooseSkin(2);
    EXPECT_EQ(*writes, 1);
    EXPECT_EQ(saves->GetInt(Prefs::BastionSkin), 2);
    count();
    m.ChooseSkin(5);
    EXPECT_EQ(*writes, 1) << "an unknown skin is no choice";
    EXPECT_EQ(saves->GetInt(Prefs::BastionSkin), 2);
}

// The skin's podiums go onto the merge board's stages: the board shows the
// one of its stage, its root laid out as the skin says, and a new skin
// takes the old podiums away.
TEST_F(BastionSkinsTest, ASkinPutsItsPodiumsOnTheBoardStages) {
    (void)saves->SetPref(Prefs::MaxPit, PrefValue(1));
    for (const char* name : {"PodiumA1", "PodiumA2", "PodiumA3", "PodiumB1", "PodiumB2"})
        world().templates().Register(name, [](platform::GameObject&) {});
    BastionSkinsManager& m = Manager(2);
    auto* board = m.gameObject().AddComponent<Keldrath_Game::Merger>();
    platform::GameObject& root = world().CreateObject("BoardRoot", &m.transform());
    root.transform().SetLocalPosition({-1.5f, 5, 0});
    board->persons = &world().CreateObject("Grid", &root.transform()).transform();
    board->pits.resize(3);
    m.merger = board;
    m.skinsList[0]->podiums.podiumLevels = {"PodiumA1", "PodiumA2", "PodiumA3"};
    m.skinsList[0]->podiums.personsOffcet = {{-1, 0, 0}, {-2, 0, 0}, {-3, 0, 0}};
    m.skinsList[0]->podiums.offcets = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    // The second skin has no podium for the last stage.
    m.skinsList[1]->podiums.podiumLevels = {"PodiumB1", "PodiumB2", "NoSuchPodium"};

    m.SetSkin(0);
    ASSERT_EQ(m.mergers.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        platform::GameObject* podium = board->Pits()[static_cast<std::size_t>(i)].activeObject.get();
        ASSERT_EQ(podium, m.mergers[static_cast<std::size_t>(i)].get());
        EXPECT_EQ(podium->transform().parent(), &root.transform());
        EXPECT_EQ(podium->activeSelf(), i == 1) << "only the board's stage shows";
    }
    EXPECT_EQ(root.transform().localPosition(), (platform::Vector3{-2, 5, 0}));

    const platform::Ref<platform::GameObject> old = m.mergers.front();
    m.SetSkin(1);
    world().Step(1.0f / 60);
    EXPECT_FALSE(old);
    ASSERT_EQ(m.mergers.size(), 2u);
    EXPECT_EQ(board->Pits()[1].activeObject.get(), m.mergers[1].get());
    EXPECT_TRUE(m.mergers[1]->activeSelf());
}

// The build record in key 53: read from what a save holds, completed with a
// progress entry for every visible skin still to open, and its target chosen.
TEST_F(BastionSkinsTest, TheBuildRecordIsReadCompletedAndGivenItsTarget) {
    using Progress = BastionSkinsManager::PlayerSkinBuildData::TowerProgress;
    struct Case {
        const char* name;
        const char* opened;
        const char* record;
        int bricks;
        int target;
        std::vector<std::pair<int, int>> builds;  // tower and bricks laid
        const char* after;                        // key 53 once loaded
    } cases[] = {
        {"fresh install", "", "", 0, 1, {{1, 0}, {2, 0}, {4, 0}},
         R"({"lastBuildSkin":1,"bricksCount":0,"builds":[{"towerID":1,"bricks":0},{"towerID":2,"bricks":0},{"towerID":4,"bricks":0}]})"},
        {"the literal null", "[0]", "null", 0, 1, {{1, 0}, {2, 0}, {4, 0}}, nullptr},
        {"older saves: bricks only", "[0]", R"({"bricksCount":25})", 25, 1, {{1, 0}, {2, 0}, {4, 0}}, nullptr},
        {"the target kept while still to build", "[0,1]",
         R"({"lastBuildSkin":4,"bricksCount":3,"builds":[{"towerID":1,"bricks":9},{"towerID":4,"bricks":20}],"extra":1})", 3, 4,
         {{1, 9}, {4, 20}, {2, 0}}, nullptr},
        {"a target outside the list is chosen again", "[0]", R"({"lastBuildSkin":7,"bricksCount":2,"builds":[]})", 2, 1,
         {{1, 0}, {2, 0}, {4, 0}}, nullptr},
        {"a finished target gives way", "[0]",
         R"({"lastBuildSkin":2,"bricksCount":0,"builds":[{"towerID":2,"bricks":100}]})", 0, 1,
         {{2, 100}, {1, 0}, {4, 0}}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store(c.opened);
        (void)saves->SetPref(Prefs::PlayerBuildSkins, PrefValue(std::string(c.record)));
        BastionSkinsManager& m = Manager(5, {3});
        for (auto& skin : m.skinsList) skin->bricksToOpen = 100;
        m.LoadSkins();
        EXPECT_EQ(m.buildData.bricksCount, c.bricks);
        EXPECT_EQ(m.buildData.lastBuildSkin, c.target);
        std::vector<std::pair<int, int>> builds;
        for (const Progress& p : m.buildData.builds) builds.emplace_back(p.towerID, p.bricks);
        EXPECT_EQ(builds, c.builds);
        if (c.after) {
            EXPECT_EQ(saves->GetString(Prefs::PlayerBuildSkins), c.after);
        }
        platform::Destroy(&m.gameObject());
        world().Step(1.0f / 60);
    }
}

TEST_F(BastionSkinsTest, ABuildStepLaysNoMoreThanInHandNorThanTheTowerLacks) {
    struct Case {
        int inHand;
        int laid;  // of 100
        int left;  // bricks in hand after
        int after; // laid after
        bool stop;
    } cases[] = {
        {3, 0, 0, 3, false},     // the step of 10 becomes the 3 in hand
        {50, 96, 46, 100, true}, // 4 remaining
        {0, 10, 0, 10, true},    // nothing in hand
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inHand);
        BastionSkinsManager::PlayerSkinBuildData record;
        record.lastBuildSkin = 2;
        record.bricksCount = c.inHand;
        record.builds = {{2, c.laid}};
        SkinObject skin;
        skin.bricksToOpen = 100;
        std::vector<int> raised;
        record.OnBrickChange.Add([&raised](int n) { raised.push_back(n); });
        EXPECT_EQ(record.BuildTower(skin, [](int) { return 10; }), c.stop);
        EXPECT_EQ(record.bricksCount, c.left);
        EXPECT_EQ(record.builds.front().bricks, c.after);
        EXPECT_EQ(raised.size(), c.inHand > 0 ? 1u : 0u);
    }
}

TEST_F(BastionSkinsTest, BuildPercentIsFullForAnOpenedSkinAndTheShareLaidElse) {
    Store("[0,2]");
    (void)saves->SetPref(Prefs::PlayerBuildSkins,
                         PrefValue(std::string(R"({"lastBuildSkin":1,"bricksCount":0,"builds":[{"towerID":1,"bricks":25},{"towerID":2,"bricks":3},{"towerID":3,"bricks":150}]})")));
    BastionSkinsManager& m = Manager(4);
    for (auto& skin : m.skinsList) skin->bricksToOpen = 100;
    m.LoadSkins();
    EXPECT_FLOAT_EQ(m.GetBuildPercent(0), 1);
    EXPECT_FLOAT_EQ(m.GetBuildPercent(1), 0.25f);
    EXPECT_FLOAT_EQ(m.GetBuildPercent(2), 1) << "opened, whatever its progress holds";
    EXPECT_FLOAT_EQ(m.GetBuildPercent(3), 1);
    // Every tower finished or opened: nothing left to build but the skin in use.
    m.buildData.builds[0].bricks = 100;
    m.CheckBuildSkin();
    EXPECT_EQ(m.buildData.lastBuildSkin, m.CurrentSkin);
}

// A hero beside the board brings the skin's hero podium at its point, and the
// tower steps back; the roster's hero change rebuilds the skin.
TEST_F(BastionSkinsTest, AHeroBesideTheBoardStandsOnTheSkinsHeroPodium) {
    world().templates().Register("Tower0", [](platform::GameObject&) {});
    world().templates().Register("HeroPodium0", [](platform::GameObject&) {});
    auto* heroes = world().CreateObject("Heroes").AddComponent<Heroes::HeroesManager>();
    BastionSkinsManager& m = Manager(1);
    m.skinsList[0]->heroPodium = "HeroPodium0";
    m.skinsList[0]->tower.position = {1, 0, 9};
    platform::GameObject& point = world().CreateObject("SuperHeroPoint", &m.transform());
    m.heroPodiumPoint = &point.transform();

    m.StartObject();
    ASSERT_TRUE(m.tower);
    EXPECT_FALSE(m.heroPodium) << "no hero, no podium";
    EXPECT_EQ(m.tower->localPosition(), (platform::Vector3{1, 0, 9}));

    heroes->playerHeroesData.selectedHeroID = 2;
    heroes->OnChangeHero.Raise();
    ASSERT_TRUE(m.heroPodium);
    EXPECT_EQ(m.heroPodium->parent(), &point.transform());
    EXPECT_EQ(m.tower->localPosition(), (platform::Vector3{1, 0, 12}));

    heroes->playerHeroesData.selectedHeroID = -1;
    heroes->OnChangeHero.Raise();
    world().Step(1.0f / 60);
    EXPECT_FALSE(m.heroPodium);
    EXPECT_EQ(m.tower->localPosition(), (platform::Vector3{1, 0, 9}));

    platform::Destroy(&m.gameObject());
    world().Step(1.0f / 60);
    EXPECT_EQ(heroes->OnChangeHero.Count(), 0) << "the skins leave the roster's event when they go";
}

}  // namespace
