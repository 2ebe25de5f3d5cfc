// The enemy's hit-or-miss records: force ranges, miss boxes, the hit roll.
#include <gtest/gtest.h>

#include "battle/bastion/current_miss_data.h"
#include "battle/bastion/enemy_global_options.h"
#include "battle/bastion/miss.h"
#include "battle/difficulty/dynamic_difficulty_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/json/json.h"
#include "platform/tests/world_fixture.h"

namespace {

using namespace Keldrath_Game::Gameplay;

class EnemyRecordsTest : public platform::testing::WorldTest {};

// A second generator with the same seed predicts the result, so the exact comparison holds only if
// x is drawn before y and nothing else is drawn.
TEST_F(EnemyRecordsTest, ForcesComeFromTheWorldGeneratorXThenY) {
    EnemyOptions o;
    world().random().InitState(7);
    platform::Random copy(7);
    const platform::Vector2 f = o.CalculateNextForce();
    EXPECT_EQ(f.x, copy.Range(-35.0f, -25.0f));
    EXPECT_EQ(f.y, copy.Range(3.0f, 9.0f));

    // The copy is not reseeded here, so the next two draws must match as well. Corners -10 and -12
    // have to be sorted into the range -12 to -10 first.
    Miss m;
    m.MinMissingMinRange = {-10, 8};  // corners in either order
    m.MinMissingMaxRange = {-12, 4};
    m.MaxMissingMinRange = {-50, 10};
    m.MaxMissingMaxRange = {-45, 12};
    const platform::Vector2 shortMiss = m.SetNextForce(true);
    EXPECT_EQ(shortMiss.x, copy.Range(-12.0f, -10.0f));
    EXPECT_EQ(shortMiss.y, copy.Range(4.0f, 8.0f));
    for (int i = 0; i < 50; ++i) {
        const platform::Vector2 longMiss = m.SetNextForce(false);
        EXPECT_GE(longMiss.x, -50);
        EXPECT_LE(longMiss.x, -45);
        EXPECT_GE(longMiss.y, 10);
        EXPECT_LE(longMiss.y, 12);
    }
}

TEST_F(EnemyRecordsTest, MovingShiftsRangesAndBoxesApart) {
    EnemyGlobalOptions o;
    // Both ends of the forward range drop by 2, from -35 and -25 to -37 and -27, while the upward
    // range stays.
    o.AddToOptions(2);
    EXPECT_EQ(o.minForward, -37);
    EXPECT_EQ(o.maxForward, -27);
    EXPECT_EQ(o.minUp, 3);
    Miss m;
    m.MinMissingMinRange = {-10, 1};
    m.MaxMissingMaxRange = {-40, 1};
    // The two boxes shift in opposite directions: -10 becomes -12, but -40 becomes -38.
    m.AddToOptions(2);
    EXPECT_EQ(m.MinMissingMinRange.x, -12);
    EXPECT_EQ(m.MaxMissingMaxRange.x, -38);
    EXPECT_EQ(m.MinMissingMinRange.y, 1);
    // The authored form keeps the field names.
    EXPECT_EQ(platform::ToJson(o), R"({"minForward":-37.0,"maxForward":-27.0,"minUp":3.0,"maxUp":9.0,)"
                                   R"("hitChange":50,"missingCount":0})");
}

TEST_F(EnemyRecordsTest, HitRollScaledByDifficultyAndNoDrawWhenForced) {
    struct Case {
        float r, chance, modify;
        bool hit;
    };
    // A hit needs r * 100 to be strictly below chance * modify. For r 0.3, chance 50 and modify
    // 0.5 that is 30 against 25, a miss; a chance of 0 can never hit.
    const Case cases[] = {{0.5f, 50, 1, false},  // 50 < 50 is false
                          {0.49f, 50, 1, true},   {0.3f, 50, 0.5f, false}, {0.9f, 50, 2, true},
                          {1, 100, 1, false},     {0, 0, 1, false},        {0, 1, 1, true}};
    for (const Case& c : cases) EXPECT_EQ(CurrentMissData::IsHit(c.r, c.chance, c.modify), c.hit) << c.r;

    // One draw, scaled by the manager's multiplier.
    auto* m = world().CreateObject("Difficulty").AddComponent<Gameplay::DynamicDifficultyManager>();
    // The multiplier of 0.5 turns a chance of 80 into the 40 expected below.
    m->targetData = {1, 0.5f};
    for (std::uint32_t seed = 1; seed < 40; ++seed) {
        world().random().InitState(seed);
        platform::Random probe(seed);
        const float r = probe.Range(0.0f, 1.0f);
        EXPECT_EQ(CurrentMissData(80, false).HitChance(), r * 100 < 40);
        // Equal states prove that exactly one number was drawn.
        EXPECT_EQ(world().random().state(), probe.state());
    }
    const auto before = world().random().state();
    // A forced miss beats even a chance of 100 and leaves the generator untouched, so later draws
    // do not shift.
    EXPECT_FALSE(CurrentMissData(100, true).HitChance());
    EXPECT_EQ(world().random().state(), before);
}

}  // namespace
