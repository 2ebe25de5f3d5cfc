// The last-life damage factor.
#include <gtest/gtest.h>

#include "battle/difficulty/last_life_system_manager.h"
#include "battle/difficulty/last_life_system_object.h"
#include "platform/core/game_object.h"
#include "platform/tests/world_fixture.h"

namespace {

TEST(LastLifeFactor, TableOfFractionsAndBlends) {
    LastLifeSystemObject o;
    o.workRange = {0.2f, 0.6f};
    o.damageModify = {0.4f, 0.8f};
    struct Case {
        float blend, health, expected;
    };
    const Case cases[] = {
        {1, 0.1f, 0.4f},  {1, 0.2f, 0.4f}, {1, 0.4f, 0.6f}, {1, 0.6f, 0.8f},
        {1, 0.61f, 1},    {1, 1, 1},       {0.5f, 0.1f, 0.7f}, {0.5f, 0.7f, 1},
        {0, 0.1f, 1},     {2, 0.1f, 0.4f},  // a blend above 1 acts as 1
    };
    for (const Case& c : cases) {
        o.activeBlend = c.blend;
        EXPECT_NEAR(o.GetDamageModify(c.health), c.expected, 1e-6f) << c.blend << " " << c.health;
    }
    o.activeBlend = 1;
    // A range of no width must give the first factor and not divide by zero.
    o.workRange = {0.5f, 0.5f};
    EXPECT_FLOAT_EQ(o.GetDamageModify(0.5f), 0.4f);
}

class LastLifeTest : public platform::testing::WorldTest {};

TEST_F(LastLifeTest, NoManagerOrNoHealthGivesOne) {
    EXPECT_EQ(Gameplay::LastLifeSystemManager::GetDamageModify(), 1);
    auto* m = world().CreateObject("LastLife").AddComponent<Gameplay::LastLifeSystemManager>();
    m->lastLife = std::make_shared<LastLifeSystemObject>();
    m->lastLife->workRange = {0.5f, 0.9f};
    m->lastLife->damageModify = {0.5f, 0.5f};
    // No fraction can be formed from a maximum of 0, so the factor is 1 and not the 0.5 set above.
    m->maxHealth = 0;
    EXPECT_EQ(Gameplay::LastLifeSystemManager::GetDamageModify(), 1);
    EXPECT_EQ(m->debugLastModify, 1);
}

}  // namespace
