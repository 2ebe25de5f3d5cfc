// The duel's arithmetic: health with authored modifiers, the arrow's flight
// and the aim that meets a target.
#include <gtest/gtest.h>

#include <cmath>

#include "arena/match/arena_ballistics.h"
#include "arena/match/arena_fighter_health.h"
#include "arena/match/ui_angle_line.h"

namespace {

using Arena::ArenaFighterHealth;
using Arena::ArenaPerfectAngle;
using Arena::ArenaShot;
using Arena::ArenaTargetBox;

TEST(ArenaFighterHealthTest, ModifiersNeverLeaveAFighterBelowOne) {
    struct Case {
        float bonuses;
        float expected;
    } cases[] = {{20, 120}, {10, 110}, {-200, 1}, {-100, 1}};
    for (const Case& c : cases) {
        ArenaFighterHealth h;
        h.Init(100, c.bonuses);
        EXPECT_EQ(h.maxHealth, c.expected) << c.bonuses;
        EXPECT_EQ(h.health, c.expected) << c.bonuses;
        EXPECT_EQ(h.Ratio(), 1) << c.bonuses;
    }
}

TEST(ArenaFighterHealthTest, OnlyTheKillingHitReportsTheDeath) {
    ArenaFighterHealth h;
    h.Init(100, 0);
    EXPECT_FALSE(h.Damage(60));
    EXPECT_TRUE(h.Damage(60));
    EXPECT_FALSE(h.Damage(60));  // an arrow into the fallen applies no second result
    EXPECT_TRUE(h.dead);
    EXPECT_EQ(h.health, 0);
    EXPECT_EQ(h.Ratio(), 0);
    h.maxHealth = 0;  // authored nonsense still gives a bar within its frame
    h.health = -5;
    EXPECT_EQ(h.Ratio(), 0);
    h.maxHealth = 10;
    h.health = 50;
    EXPECT_EQ(h.Ratio(), 1);
}

TEST(ArenaBallisticsTest, ThePerfectAngleFliesThroughItsTargetBothWays) {
    struct Case {
        platform::Vector2 from, target;
        float facing;
    } cases[] = {{{-7.4f, 1.6f}, {8, 1}, 1}, {{7.4f, 1.6f}, {-8, 1}, -1}, {{0, 0}, {20, 5}, 1}, {{0, 3}, {30, 0}, 1}};
    for (const Case& c : cases) {
        const auto angle = ArenaPerfectAngle(c.from, c.target, 20, 9.81f);
        ASSERT_TRUE(angle) << c.target.x;
        ArenaShot shot{c.from, *angle, 20, 9.81f, c.facing};
        EXPECT_TRUE(shot.FirstHit({c.target, {0.2f, 0.2f}}, 0.01f, 1000, -10)) << c.target.x;
        // Ten degrees off misses it.
        shot.angleDegrees += 10;
        EXPECT_FALSE(shot.FirstHit({c.target, {0.2f, 0.2f}}, 0.01f, 1000, -10)) << c.target.x;
    }
    EXPECT_FALSE(ArenaPerfectAngle({0, 0}, {60, 0}, 20, 9.81f));  // beyond the longest throw
    EXPECT_FALSE(ArenaPerfectAngle({0, 0}, {0, 5}, 20, 9.81f));   // straight up is no aim
}

// The gauge's marker spans -60 to 60 degrees over twice its range, and rests at
// its ends beyond them.
TEST(UIAngleLineTest, TheMarkerMapsMinusSixtyToSixtyOntoTheBar) {
    struct Case {
        float angle, height;
    } cases[] = {{-60, -100}, {-90, -100}, {0, 0}, {30, 50}, {60, 100}, {80, 100}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(Arena::UIAngleLine::MarkerHeight(c.angle, 100), c.height) << c.angle;
}

}  // namespace
