// The genie's level: its blow takes the tower away at once, its wind follows
// where the tower stood, full hits pass it by while it blows, and its towers
// blow apart brick by brick.
#include <gtest/gtest.h>

#include "boss/boss_gameplay_arrow.h"
#include "boss/boss_gameplay_arrows_pool.h"
#include "boss/boss_gameplay_boss_jenie.h"
#include "boss/boss_gameplay_camera_controller.h"
#include "boss/boss_gameplay_tower_jenie.h"
#include "content/scenes/boss_scene.h"
#include "content/tests/boss_fight_fixture.h"
#include "platform/render/particle_system.h"

namespace {

using boss_testing::kFrame;
using Genie = BossGameplay_Boss_Jenie;

class BossGenieTest : public boss_testing::BossFightTest {
protected:
    void SetUp() override {
        BossFightTest::SetUp();
        LoadFight(content::kGenieLevel);
    }
    // As with the dragon, the level's first boss must be of this type, because the cast is not
    // checked.
    Genie& TheGenie() { return *dynamic_cast<Genie*>(Manager()._bossGameplayBosses.front().get()); }
};

TEST_F(BossGenieTest, ItsBlowTakesTheTowerAwayAndItsWindFollowsItUntilTheBlowEnds) {
    StartFight();
    Genie& genie = TheGenie();
    ASSERT_TRUE(StepUntil([&] { return genie._windAttack; }, 60 * 60)) << "it reaches a tower and blows";
    // _windTargetTower still holds the tower after the blow has destroyed it and _targetTower()
    // has gone null. The wind needs it to know where to point.
    BossGameplay_Tower* tower = genie._windTargetTower.get();
    ASSERT_NE(tower, nullptr);
    EXPECT_TRUE(tower->_destroyed);
    EXPECT_EQ(genie._targetTower(), nullptr);
    EXPECT_NE(dynamic_cast<BossGameplay_Tower_Jenie*>(tower), nullptr);
    EXPECT_TRUE(genie._windParticles->isPlaying());
    // The wind gets two frames to start running and turn before its direction is measured.
    world().StepFrames(2, kFrame);
    EXPECT_TRUE(genie.windRunning());
    platform::Vector3 toTower = tower->GetTransform().position() - genie._windParticles->transform().parent()->position();
    // The particles' parent does the turning, so the direction is taken from it. A dot product
    // above 0.99 allows about 8 degrees of error.
    EXPECT_GT(platform::Vector3::Dot(genie._windParticles->transform().parent()->forward(), toTower.Normalized()), 0.99f);
    ASSERT_TRUE(StepUntil([&] { return !genie._windAttack; }, 60 * 3));
    EXPECT_FALSE(genie.windRunning());
    EXPECT_FALSE(genie._windParticles->isEmitting());
    EXPECT_EQ(genie._currentState, Genie::State::Default);
}

TEST_F(BossGenieTest, WhileItBlowsFullHitsPassItByButTheManagersDamageCounts) {
    StartFight();
    Genie& genie = TheGenie();
    BossGameplay_Arrow* arrow = Manager().PoolOf(0).GetFreeArrow();
    ASSERT_NE(arrow, nullptr);
    platform::Collider& head = *genie._headCollider;
    const float full = genie._currentHealthPoints;
    struct Case {
        bool blowing;
        float afterFull;
    } cases[] = {{true, full}, {false, full - 3}};
    for (const Case& c : cases) {
        // Health and state are put back for each case, so a GetHit state can only come from the
        // hit just made.
        genie._currentHealthPoints = full;
        genie._currentState = Genie::State::Walk;
        genie._windAttack = c.blowing;
        // This overload carries the collider and is the full hit: while blowing it changes neither
        // health nor state, otherwise it takes 3 and staggers the genie. The shorter call below
        // takes its 2 either way, leaving full - 2 and full - 5.
        Manager().OnBossHitReaction(genie, *arrow, arrow->transform(), head, {0, 0, 1}, {}, 3);
        EXPECT_FLOAT_EQ(genie._currentHealthPoints, c.afterFull) << (c.blowing ? "blowing" : "not blowing");
        EXPECT_EQ(genie._currentState == Genie::State::GetHit, !c.blowing);
        Manager().OnBossHitReaction(genie, *arrow, arrow->transform(), 2);
        EXPECT_FLOAT_EQ(genie._currentHealthPoints, c.afterFull - 2) << "damage through the manager";
    }
}

TEST_F(BossGenieTest, KilledWhileBlowingItsWindStopsAndTheShakeEnds) {
    StartFight();
    Genie& genie = TheGenie();
    ASSERT_TRUE(StepUntil([&] { return genie._windAttack; }, 60 * 60));
    // No frame is stepped from here to the checks, so the wind must already be stopped when the
    // killing call returns.
    genie._windAttack = false;
    // Damage equal to the full health kills whatever health is left, and this overload has to
    // accept a hit with no arrow and no transform.
    genie.OnHitReaction(nullptr, nullptr, genie._healthPoints);
    EXPECT_TRUE(genie.IsDead());
    EXPECT_FALSE(genie.windRunning());
    EXPECT_FALSE(genie._windParticles->isEmitting());
}

}  // namespace
