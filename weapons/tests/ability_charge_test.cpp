// The ability charge counts whole player turns of the fight.
#include <gtest/gtest.h>

#include "framework/camera/camera_follow.h"
#include "framework/tests/flow_fixture.h"
#include "weapons/bomb/bomb_adder.h"

namespace {

using Keldrath_Game::Bomb::BombAdder;
using Template::CameraFollow;

class AbilityChargeTest : public flow_testing::FlowTest {};

// Each case empties the charge and then plays whole rounds: a reuse of 3 must read below 1 before
// rounds 1, 2 and 3 and reach 1 after the third. A reuse of 0 still costs one round.
TEST_F(AbilityChargeTest, ReadyAfterExactlyTheWeaponsReuseTurns) {
    struct Case {
        int reuse;
        int turns;
    };
    // 12 and 19 fall short of 1 when 1/n is summed in floats.
    for (const Case c : {Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{12, 12}, Case{19, 19}, Case{23, 23}, Case{0, 1}}) {
        SCOPED_TRACE(c.reuse);
        LoadLevelScene("Level 1");
        BombAdder& adder = *BombAdder::Instance;
        LevelManager& level = *GameManager::CurrentLevel;
        GameManager::Instance->GameStateChange(Stage::Game);
        // The camera mode matters: the next test shows that turns under the Merge camera add
        // nothing.
        CameraFollow::Instance->SetMode(CameraFollow::CameraMode::Player, true);
        adder.stepsCount = c.reuse;
        adder.RemoveBullet();
        for (int turn = 1; turn <= c.turns; ++turn) {
            EXPECT_LT(adder.GetTime(), 1) << "turn " << turn;
            // One round is two calls, and the charge is read between rounds, not after the enemy's
            // half.
            level.ManualNextTurn();  // enemy
            level.ManualNextTurn();  // player
        }
        EXPECT_GE(adder.GetTime(), 1);
        EXPECT_EQ(BombAdder::BombsCount, 1);
    }
}

TEST_F(AbilityChargeTest, MergeCameraTurnsDoNotCountAndFillIsImmediate) {
    LoadLevelScene("Level 1");
    BombAdder& adder = *BombAdder::Instance;
    LevelManager& level = *GameManager::CurrentLevel;
    GameManager::Instance->GameStateChange(Stage::Game);
    CameraFollow::Instance->SetMode(CameraFollow::CameraMode::Merge, true);
    // With 2 steps one counted round is worth 0.5. The two turns under the Merge camera leave 0,
    // the two under the Player camera give 0.5, and Fill goes to 1 without a turn.
    adder.stepsCount = 2;
    adder.RemoveBullet();
    level.ManualNextTurn();
    level.ManualNextTurn();
    EXPECT_FLOAT_EQ(adder.GetTime(), 0);
    CameraFollow::Instance->SetMode(CameraFollow::CameraMode::Player, true);
    level.ManualNextTurn();
    level.ManualNextTurn();
    EXPECT_FLOAT_EQ(adder.GetTime(), 0.5f);
    adder.Fill();
    EXPECT_FLOAT_EQ(adder.GetTime(), 1);
}

}  // namespace
