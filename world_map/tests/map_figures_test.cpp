#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/levels/map_data.h"
#include "platform/core/game_object.h"
#include "platform/tests/world_fixture.h"
#include "platform/ui/text.h"
#include "world_map/figures/map_boss.h"
#include "world_map/figures/map_hero.h"
#include "world_map/regions/map_select_ring.h"

namespace {

class MapFiguresTest : public platform::testing::WorldTest {};

TEST_F(MapFiguresTest, TheHeroLosesOnlyWhenItsLevelPlusOneIsBelowTheBossHealth) {
    struct Case {
        int hero;
        float health;
        bool wins;
    };
    for (const Case c : {Case{10, 11, true}, Case{10, 12, false}, Case{10, 11.9f, true}, Case{0, 1, true}, Case{0, 2, false}}) {
        SCOPED_TRACE(std::to_string(c.hero) + " vs " + std::to_string(c.health));
        EXPECT_EQ(mapHero::Wins(c.hero, c.health), c.wins);
    }
}

TEST_F(MapFiguresTest, TheHeroLevelCountsEveryConqueredPoint) {
    const std::vector<int> points = {10, 10, 4};
    mapData data;
    EXPECT_EQ(mapHero::LevelOf(data, false, 0, points), 1);  // a new game
    data.curLevelNumber = 9;
    EXPECT_EQ(mapHero::LevelOf(data, false, 0, points), 10);  // leaving the first region
    data.openRegions = {0};
    data.curRegionNumber = 1;
    EXPECT_EQ(mapHero::LevelOf(data, false, 0, points), 20);
    data.openRegions = {0, 1, 2};
    EXPECT_EQ(mapHero::LevelOf(data, true, 37, points), 37);  // replay: the completed levels
}

// Three hits of health / 3 (truncated): the badge hides once the health left
// is at most one hit, and the countdown rounds halves to the even neighbour.
TEST_F(MapFiguresTest, BossHitsCountDownAndHideTheBadge) {
    struct Case {
        float health;
        std::vector<float> after;
        int hiddenAfterHit;  // 0: never
    };
    // Health 2 takes hits of 0: health and badge stay while the region still opens.
    const Case cases[] = {{10, {7, 4, 1}, 3}, {9, {6, 3, 0}, 2}, {2, {2, 2, 2}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        platform::GameObject& o = world().CreateObject("Boss");
        auto* boss = o.AddComponent<mapBoss>();
        platform::GameObject& badge = world().CreateObject("Badge", &o.transform());
        auto* text = badge.AddComponent<platform::Text>();
        boss->canvasObj = &badge;
        boss->levelText = text;
        boss->myHealth = c.health;
        boss->Init(nullptr);
        int hiddenAt = 0;
        for (std::size_t hit = 0; hit < c.after.size(); ++hit) {
            boss->ReduceHealth();
            for (int f = 0; f < 12; ++f) world().Step(1.0f / 60);
            EXPECT_FLOAT_EQ(boss->myHealth, c.after[hit]);
            EXPECT_EQ(text->text(), std::to_string(static_cast<int>(c.after[hit])) + "<sprite=11>");
            if (!hiddenAt && !badge.activeSelf()) hiddenAt = static_cast<int>(hit) + 1;
        }
        EXPECT_EQ(hiddenAt, c.hiddenAfterHit);
    }
    EXPECT_EQ(mapBoss::CountdownValue(7, 4, 0.05f), 6);   // 5.5 goes to 6
    EXPECT_EQ(mapBoss::CountdownValue(8, 5, 0.05f), 6);   // 6.5 goes to 6
    EXPECT_EQ(mapBoss::CountdownValue(7, 4, 0.2f), 4);    // past the end: the new health
}

TEST_F(MapFiguresTest, TheRingSinksAtTheOldPointAndRisesAtTheNew) {
    const platform::Vector3 a{0, 5, 0}, b{4, 5, 0};
    EXPECT_EQ(mapSelectRing::RingAt(a, b, 2, 0.5f), (platform::Vector3{0, 4.5f, 0}));
    EXPECT_EQ(mapSelectRing::RingAt(a, b, 2, 1.5f), (platform::Vector3{4, 4.5f, 0}));
    EXPECT_EQ(mapSelectRing::RingAt(a, b, 2, 2), b);
}

}  // namespace
