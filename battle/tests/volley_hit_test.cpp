// A volley at the force that carries an arrow across the field hurts the
// enemy side.
#include <gtest/gtest.h>

#include "battle/tests/battle_fixture.h"
#include "platform/input/input.h"

namespace {

using namespace battle_testing;

class VolleyHitTest : public BattleTest {};

TEST_F(VolleyHitTest, AWellAimedVolleyHurtsTheEnemy) {
    StartBattle();
    float before = 0;
    for (auto& m : EnemyMans().Arrowmans) {
        m->GetData()->health = 100;
        before += 100;
    }
    auto* player = dynamic_cast<Player_Bastion*>(PlayerMans().GetBastion());
    ASSERT_TRUE(player);
    int ends = 0;
    PlayerMans().OnShootEnd.Add([&] { ++ends; });
    // A full pull at 45 degrees: no weak-pull spread.
    player->startPoint = {600, 900};
    world().input().SetPointer({200, 500});
    PlayerMans().AllThrowArrowsStart({14, 9}, &EnemyMans(), CurrentMissData{});
    ASSERT_TRUE(Run([&] { return ends > 0; }, 10));
    float after = 0;
    for (auto& m : EnemyMans().Arrowmans) after += m->Health();
    EXPECT_LT(after, before);
}

}  // namespace
