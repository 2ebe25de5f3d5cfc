// An enemy group's own draw per volley.
#include <gtest/gtest.h>

#include "battle/bastion/arrowmans_group_enemy.h"
#include "battle/difficulty/dynamic_difficulty_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/tests/world_fixture.h"

namespace {

using Keldrath_Game::Gameplay::CurrentMissData;

class EnemyGroupTest : public platform::testing::WorldTest {
protected:
    // Each call builds another group. The hit range and the two miss boxes do not overlap, so the
    // x of a force tells which one it came from.
    Gameplay::ArrowmansGroupEnemy& Group() {
        auto* g = world().CreateObject("Group").AddComponent<Gameplay::ArrowmansGroupEnemy>();
        g->enemyBaseData = {-30, -28, 6, 7};
        g->enemyMissData.MinMissingMinRange = {-10, 1};
        g->enemyMissData.MinMissingMaxRange = {-12, 2};
        g->enemyMissData.MaxMissingMinRange = {-50, 1};
        g->enemyMissData.MaxMissingMaxRange = {-52, 2};
        return *g;
    }
};

TEST_F(EnemyGroupTest, AllHitOrAllMissEachWithItsOwnForce) {
    auto& g = Group();
    world().random().InitState(3);
    // The outcome is settled here once for the group; each GetNextForce after it draws a new force
    // within that outcome.
    g.CalculateFromData(CurrentMissData(100, false));
    ASSERT_TRUE(g.isCanHit);
    g.GetNextForce();
    const platform::Vector2 first = g.nextForce;
    g.GetNextForce();
    EXPECT_NE(first.x, g.nextForce.x);
    for (const platform::Vector2 f : {first, g.nextForce}) {
        EXPECT_GE(f.x, -30);
        EXPECT_LE(f.x, -28);
    }
    g.CalculateFromData(CurrentMissData(0, false));
    ASSERT_FALSE(g.isCanHit);
    for (int i = 0; i < 4; ++i) {
        g.GetNextForce();
        // Miss picks the box: true gives x from -12 to -10, false from -52 to -50. Both are 2
        // wide, so one upper bound serves both.
        const float lo = g.Miss ? -12.0f : -52.0f;
        EXPECT_GE(g.nextForce.x, lo);
        EXPECT_LE(g.nextForce.x, lo + 2);
    }
}

TEST_F(EnemyGroupTest, ForcedMissDrawsNoRollAndCountsNoShot) {
    auto& g = Group();
    auto* difficulty = world().CreateObject("Difficulty").AddComponent<Gameplay::DynamicDifficultyManager>();
    world().random().InitState(5);
    platform::Random probe(5);
    // Being forced skips the hit roll, but one number is still drawn to choose between the short
    // and the long box.
    g.CalculateFromData(CurrentMissData(100, true));
    EXPECT_FALSE(g.isCanHit);
    EXPECT_EQ(g.Miss, probe.Range(0.0f, 1.0f) <= 0.5f);  // the side draw only
    EXPECT_EQ(world().random().state(), probe.state());
    EXPECT_EQ(difficulty->data.shotsCount, 0);
    // Possible hits count once per turn, whatever the number of groups.
    g.CalculateFromData(CurrentMissData(100, false));
    // A second group with a possible hit in the same turn leaves the count at 1.
    Group().CalculateFromData(CurrentMissData(100, false));
    EXPECT_EQ(difficulty->data.shotsCount, 1);
}

}  // namespace
