#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/scenes/map_scene.h"
#include "content/tests/fight_fixture.h"
#include "framework/constants/constants.h"
#include "framework/levels/levels_regions_data.h"
#include "lobby/lobby_links.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "world_map/figures/map_boss.h"
#include "world_map/figures/map_character_anim.h"
#include "world_map/figures/map_hero.h"
#include "world_map/input/map_input.h"
#include "world_map/items/map_get_item_ui.h"
#include "world_map/items/map_item.h"
#include "world_map/items/map_tutorial.h"
#include "world_map/input/map_interactive.h"
#include "world_map/manager/map_manager.h"
#include "world_map/regions/map_region.h"
#include "world_map/screens/map_fight_button_ui.h"
#include "world_map/screens/map_attack_region_button_ui.h"
#include "world_map/screens/map_ui_manager.h"

namespace {

using fight_testing::FightTest;
using Keldrath_Game::Scriptable::LevelsRegionsData;

class MapSceneTest : public FightTest {
protected:
    LevelsRegionsData& Plan() { return *root->main.levelsData; }
    mapManager* Map() { return mapManager::MapManager.get(); }
    // A finished first region: its boss beaten (the record its win leaves),
    // or without a boss its last level won.
    void AtTheRegionChoice() {
        mapData record;
        const auto& first = Plan().regions.front();
        record.curLevelNumber = first.HaveBoss() ? first.LevelsCount() + 2 : first.LevelsCount() - 1;
        choiceLevel = record.curLevelNumber;
        record.finishRegion = true;
        Plan().SetMapData(record);
        saves().SetPref(Prefs::CompletedLevels, 13);
        ASSERT_TRUE(Plan().IsRegionSelect());
    }
    void LoadChoice() {
        world().scenes().LoadScene(Plan().GetCurrentLevel());
        ASSERT_TRUE(StepUntil([&] { return Map() && Map()->myState == mapManager::State::chooseRegion; }, 900));
    }
    // A finger going down and up on the middle of a region's land.
    void TouchRegion(int region) {
        regionSerialize* r = Map()->RegionAt(region);
        platform::Camera* cam = Map()->camParent->GetCamera();
        const platform::Vector3 p = cam->WorldToScreenPoint(r->regionMesh->bounds().center);
        Tap({p.x, p.y});
        for (int i = 0; i < 3; ++i) world().Step(fight_testing::kFrame);
    }
    // A finger's tap, as the window and the demo player give it.
    void Finger(platform::Vector2 at) {
        world().input().BeginTouch(0, at);
        world().Step(fight_testing::kFrame);
        world().input().EndTouch(0, at);
        for (int i = 0; i < 2; ++i) world().Step(fight_testing::kFrame);
    }
    void PressAttack() { platform::ui::Click(Map()->uiManager->attackButton->gameObject()); }
    std::vector<int> Highlighted() {
        std::vector<int> out;
        for (int n = 0; n < static_cast<int>(Map()->mapRegions.size()); ++n)
            if (Map()->mapRegions[static_cast<std::size_t>(n)].myMapRegion->Highlighted()) out.push_back(n);
        return out;
    }
    int choiceLevel = 0;
    mapData Saved() { return LevelsRegionsData::MapDataFromJson(saves().GetString(Prefs::MapData)).value_or(mapData{}); }
};

// The authored map against the plan, and every way of conquering it: from
// each region reached, some neighbour still to take can be beaten by the
// hero arriving there, until every region is open.
TEST_F(MapSceneTest, EveryConquestOrderOfTheMapLeavesANeighbourTheHeroBeats) {
    world().scenes().LoadScene(std::string(Constants::MapSceneName));
    world().Step(fight_testing::kFrame);
    ASSERT_TRUE(Map());
    auto& regions = Map()->mapRegions;
    ASSERT_EQ(static_cast<int>(regions.size()), Plan().RegionsCount());
    for (int n = 0; n < Plan().RegionsCount(); ++n)
        EXPECT_EQ(static_cast<int>(regions[static_cast<std::size_t>(n)].regionPoints.size()),
                  Plan().regions[static_cast<std::size_t>(n)].LevelsCount())
            << n;
    const std::vector<int> points = Map()->PointCounts();
    struct State {
        int current;
        std::vector<std::int32_t> open;
    };
    std::vector<State> todo = {{0, {}}};
    int finished = 0, decoysLost = 0;
    while (!todo.empty()) {
        State s = todo.back();
        todo.pop_back();
        if (static_cast<int>(s.open.size()) == Plan().RegionsCount() - 1) {
            ++finished;  // the last region: its end starts the replays
            continue;
        }
        mapData at;
        at.curRegionNumber = s.current;
        at.curLevelNumber = points[static_cast<std::size_t>(s.current)] - 1;
        at.openRegions = s.open;
        const int hero = mapHero::LevelOf(at, false, 0, points);
        bool any = false;
        for (const mapRegionSerialize& entry : regions[static_cast<std::size_t>(s.current)].attackRegions) {
            const int target = entry.myMapRegion->arrNumb;
            if (std::count(s.open.begin(), s.open.end(), target) || target == s.current) continue;
            mapBoss* boss = regions[static_cast<std::size_t>(target)].boss.get();
            ASSERT_TRUE(boss) << "region " << target << " has no boss";
            if (!mapHero::Wins(hero, boss->myHealth)) {
                ++decoysLost;
                continue;
            }
            any = true;
            State next{target, s.open};
            next.open.push_back(s.current);
            todo.push_back(next);
        }
        EXPECT_TRUE(any) << "nothing the hero beats from region " << s.current;
    }
    EXPECT_GE(finished, 1);
    EXPECT_GE(decoysLost, 1);  // a neighbour too strong for the hero is part of the map
}

// The region choice through the screen: the won first region colours, the
// neighbours light up, a decoy beats the hero, the other neighbour falls,
// the record moves on before the opening animation, and FIGHT loads its
// first level.
TEST_F(MapSceneTest, TheRegionChoiceLosesToADecoyThenConquersAndFightLoadsTheNextRegion) {
    AtTheRegionChoice();
    LoadChoice();
    EXPECT_TRUE(Map()->Shown());
    EXPECT_EQ(Highlighted(), (std::vector<int>{1, 2}));
    // The choice is saved as it stands: a restart comes back to the same map fight.
    EXPECT_TRUE(Saved().finishRegion);
    EXPECT_EQ(Saved().curLevelNumber, choiceLevel);
    EXPECT_EQ(Saved().visibleRegions, (std::vector<std::int32_t>{0, 1, 2}));

    TouchRegion(2);
    EXPECT_EQ(Map()->regionToOpen, 2);
    PressAttack();
    EXPECT_EQ(Map()->myState, mapManager::State::bossBattle);
    ASSERT_TRUE(StepUntil([&] { return Map()->myState == mapManager::State::chooseRegion; }, 60 * 30));
    EXPECT_FALSE(Map()->hero->swordObj->activeSelf());  // the sword goes with the lost fight
    EXPECT_EQ(Highlighted(), (std::vector<int>{1, 2}));
    // The region touches are listened to once; the strike and its hit once a fight, not once more per fight.
    const auto once = [&](const char* when) {
        EXPECT_LE(Map()->interactive->OnTouchRegNumbReturn.Count(), 1u) << when;
        EXPECT_LE(Map()->uiManager->OnPressAttackButton.Count(), 1u) << when;
        EXPECT_LE(Map()->hero->OnSwordHit.Count(), 1u) << when;
        if (auto* anim = Map()->hero->heroAnim.get()) EXPECT_LE(anim->OnSwordAttack.Count(), 1u) << when;
    };
    once("after the lost fight");

    TouchRegion(1);
    PressAttack();
    once("in the second fight");
    ASSERT_TRUE(StepUntil([&] { return !Saved().finishRegion; }, 60 * 30));
    const mapData saved = Saved();
    EXPECT_EQ(saved.curRegionNumber, 1);
    EXPECT_EQ(saved.curLevelNumber, 0);
    EXPECT_EQ(saved.openRegions, (std::vector<std::int32_t>{0}));
    EXPECT_FALSE(Plan().IsRegionSelect());
    ASSERT_TRUE(StepUntil([&] { return Map()->uiManager->fightButton->gameObject().activeSelf(); }, 60 * 10));
    platform::ui::Click(Map()->uiManager->fightButton->gameObject());
    EXPECT_TRUE(StepUntil([&] { return ActiveScene() == Plan().regions[1].levels.front(); }, 300));
}

// A restart (the level scene loaded again) during the choice comes back to
// the same map fight; one during the conquest's animation, after the record
// moved on, starts the new region's first level.
TEST_F(MapSceneTest, ARestartReturnsToTheChoiceOrAfterTheConquestToTheNewRegion) {
    AtTheRegionChoice();
    LoadChoice();
    TouchRegion(2);
    LoadChoice();
    EXPECT_EQ(Highlighted(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(Saved().finishRegion);
    EXPECT_EQ(Saved().curLevelNumber, choiceLevel);

    TouchRegion(1);
    PressAttack();
    ASSERT_TRUE(StepUntil([&] { return !Saved().finishRegion; }, 60 * 30));
    ASSERT_FALSE(Map()->uiManager->fightButton->gameObject().activeSelf());  // the animation plays on
    world().scenes().LoadScene(Plan().GetCurrentLevel());
    world().Step(fight_testing::kFrame);
    EXPECT_EQ(ActiveScene(), Plan().regions[1].levels.front());
    EXPECT_FALSE(Plan().IsRegionSelect());
    for (int i = 0; i < 120; ++i) world().Step(fight_testing::kFrame);
    ASSERT_TRUE(Map());
    EXPECT_FALSE(Map()->Shown());
}

TEST_F(MapSceneTest, ABeatenBossRecordKeepsTheRegionChoiceWhileTheMapShowsIt) {
    mapData record;
    record.curLevelNumber = Plan().regions.front().LevelsCount() + 2;
    record.finishRegion = true;
    Plan().SetMapData(record);
    saves().SetPref(Prefs::CompletedLevels, 14);
    LoadChoice();
    EXPECT_EQ(Map()->myMapData.curLevelNumber, Plan().regions.front().LevelsCount() - 1);
    EXPECT_EQ(Saved().curLevelNumber, Plan().regions.front().LevelsCount() + 2);
    EXPECT_TRUE(Plan().IsRegionSelect());
}

// What the map plays when it shows, by its working record and whether the
// completed levels moved since it last showed: a replay before a map fight,
// a map fight before standing, standing on the first point or on a second
// look, the walk to a point inside the region, nothing on the boss's turn.
TEST_F(MapSceneTest, TheSituationOnShowingFollowsTheRecordInItsOrder) {
    world().scenes().LoadScene(Plan().GetCurrentLevel());
    ASSERT_TRUE(StepUntil([&] { return Map() != nullptr; }, 120));
    using Situation = mapManager::Situation;
    const int points = static_cast<int>(Map()->mapRegions.front().regionPoints.size());
    const int regions = static_cast<int>(Map()->mapRegions.size());
    std::vector<std::int32_t> all;
    for (int r = 0; r < regions; ++r) all.push_back(r);
    struct Row {
        const char* what;
        int level;
        bool finished, allOpen, seen;
        Situation expected;
    };
    const Row rows[] = {
        {"every region open, a finished region", points - 1, true, true, false, Situation::replay},
        {"the last point won", points - 1, true, false, true, Situation::mapFight},
        {"the first point", 0, false, false, false, Situation::standing},
        {"a point, seen before", 5, false, false, true, Situation::standing},
        {"a point, new since", 5, false, false, false, Situation::walking},
        {"the last point, not finished", points - 1, false, false, false, Situation::walking},
        {"the boss's turn", points, false, false, false, Situation::none},
    };
    constexpr int kCompleted = 20;
    saves().SetPref(Prefs::CompletedLevels, kCompleted);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        mapData record;
        record.curLevelNumber = row.level;
        record.finishRegion = row.finished;
        if (row.allOpen) record.openRegions = all;
        Map()->myMapData = record;
        mapManager::lastOpenedLevel = row.seen ? kCompleted : kCompleted - 1;
        EXPECT_EQ(Map()->SituationOnShowing(), row.expected);
    }
}

// The lobby's map tab through the slots the map fills: showing puts the map
// camera in front (the window and the screen reader follow Camera::main) and
// its input on; hiding gives the level back; with no map loaded both do
// nothing.
TEST_F(MapSceneTest, TheLobbysMapSlotsShowAndHideTheMapOverALevel) {
    const auto& links = Lobby::LobbyLinks::Get();
    ASSERT_TRUE(links.showMap && links.hideMap);
    links.showMap();
    links.hideMap();  // nothing loaded yet

    world().scenes().LoadScene(Plan().GetCurrentLevel());
    ASSERT_TRUE(StepUntil([&] { return Map() != nullptr; }, 120));
    for (int i = 0; i < 30; ++i) world().Step(fight_testing::kFrame);
    ASSERT_FALSE(Map()->Shown());
    platform::Camera* levelCamera = platform::Camera::main();
    ASSERT_NE(levelCamera, nullptr);
    platform::Camera* mapCamera = Map()->camParent->GetCamera();
    EXPECT_NE(levelCamera, mapCamera);

    // What listens to the map's input: added at the first showing, never again.
    const auto listeners = [&] {
        const mapInput& in = *Map()->myInput;
        return std::vector<std::size_t>{in.OnStartTouch.Count(),       in.OnTouchUpdate.Count(),
                                        in.OnStopTouch.Count(),        in.OnStartMultyTouch.Count(),
                                        in.OnMultyTouchUpdate.Count(), in.OnStopMultyTouch.Count(),
                                        in.OnClick.Count()};
    };
    std::vector<std::size_t> first;
    for (int round = 0; round < 3; ++round) {  // later showings as the first
        links.showMap();
        world().Step(fight_testing::kFrame);
        if (round == 0) first = listeners();
        EXPECT_EQ(listeners(), first) << round;
        EXPECT_TRUE(Map()->Shown()) << round;
        EXPECT_EQ(platform::Camera::main(), mapCamera) << round;
        EXPECT_TRUE(Map()->myInput->enabled()) << round;
        links.hideMap();
        world().Step(fight_testing::kFrame);
        EXPECT_FALSE(Map()->Shown()) << round;
        EXPECT_EQ(platform::Camera::main(), levelCamera) << round;
        EXPECT_FALSE(Map()->myInput->enabled()) << round;
    }
}

// Through the map tab in the middle of the first region: the pick-up lesson
// darkens the map and points at a coin, the tap on it collects that coin once
// (its count paid, the pick-up saved), and neither the lesson nor the coin
// comes back at the next showing or after a restart.
TEST_F(MapSceneTest, TheLessonCollectsItsCoinOnceAndTheRewardStaysCollected) {
    mapData record;
    record.curLevelNumber = 5;
    Plan().SetMapData(record);
    saves().SetPref(Prefs::CompletedLevels, 5);
    const auto& links = Lobby::LobbyLinks::Get();
    world().scenes().LoadScene(Plan().GetCurrentLevel());
    ASSERT_TRUE(StepUntil([&] { return Map() != nullptr; }, 120));
    for (int i = 0; i < 30; ++i) world().Step(fight_testing::kFrame);
    ASSERT_FALSE(Map()->haveRewards.empty());
    links.showMap();
    auto* lesson = Map()->pickupTutorial.get();
    ASSERT_TRUE(lesson);
    ASSERT_TRUE(StepUntil([&] { return lesson->hand && lesson->hand->gameObject().activeSelf(); }, 120));
    Map::MapItems::MapItem* coin = lesson->item.get();
    ASSERT_TRUE(coin);
    const Map::MapItems::MapItemCords cords = coin->itemCoords;
    for (int i = 0; i < 90; ++i) world().Step(fight_testing::kFrame);  // the camera's flight to the coin
    const long pointsBefore = saves().GetInt(Prefs::Points);
    const platform::Vector3 at = Map()->camParent->GetCamera()->WorldToScreenPoint(coin->transform().position());
    Finger({at.x, at.y});
    for (int i = 0; i < 60; ++i) world().Step(fight_testing::kFrame);
    EXPECT_TRUE(saves().GetBool(Prefs::MapItemTutorShowed));
    EXPECT_GT(saves().GetInt(Prefs::Points), pointsBefore);
    const auto& picked = Saved().pickupedItems;
    EXPECT_EQ(std::count(picked.begin(), picked.end(), cords), 1);
    EXPECT_EQ(std::count(Map()->haveRewards.begin(), Map()->haveRewards.end(), cords), 0);
    if (auto* window = Map()->uiManager->getItemUI.get()) window->CloseNow();

    links.hideMap();
    links.showMap();
    for (int i = 0; i < 120; ++i) world().Step(fight_testing::kFrame);
    EXPECT_FALSE(lesson->Running());
    EXPECT_FALSE(lesson->hand->gameObject().activeSelf());
    links.hideMap();

    world().scenes().LoadScene(Plan().GetCurrentLevel());
    ASSERT_TRUE(StepUntil([&] { return Map() != nullptr; }, 120));
    for (int i = 0; i < 30; ++i) world().Step(fight_testing::kFrame);
    EXPECT_EQ(std::count(Map()->haveRewards.begin(), Map()->haveRewards.end(), cords), 0);
}

}  // namespace
