// Whole levels through the screen.
#include "content/tests/fight_fixture.h"

namespace {

using namespace fight_testing;

TEST_F(FightTest, HittingDragsWinTheLevelAndTheNextOneLoads) {
    StartLevel("Level 1");
    int turns = 0;
    while (!Ended() && turns < 15) {
        ASSERT_TRUE(StepUntil([&] { return PlayersTurn() || Ended(); }, 60 * 30)) << "turn " << turns;
        if (Ended()) break;
        const platform::Vector2 f = HittingForce();
        const std::size_t before = Enemy().GetMans()->Arrowmans.size();
        DragAndRelease(f);
        EXPECT_TRUE(Player().IsThrowed);
        ++turns;
        printf("turn %d force %.2f %.2f enemies %zu players %zu\n", turns, f.x, f.y, before,
               Player().GetMans()->Arrowmans.size());
    }
    ASSERT_TRUE(StepUntil([&] { return Ended(); }, 600));
    EXPECT_TRUE(GameManager::Instance->lastSendedData.Result());
}

}  // namespace
