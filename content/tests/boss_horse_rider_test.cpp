// The horse rider's level: the look that fades in and out with its target,
// the horse that turns and carries the rider, the strike from the right hand,
// the fight won by volleys at the rider and lost to its strikes.
#include <gtest/gtest.h>

#include "boss/boss_gameplay_boss_france.h"
#include "boss/boss_gameplay_tower.h"
#include "content/scenes/boss_scene.h"
#include "content/tests/boss_fight_fixture.h"
#include "platform/animation/look_at_ik.h"

namespace {

using boss_testing::kFrame;
using Rider = BossGameplay_Boss_France;

// Plays the horse rider's level in simulated time and reads the rider's fields to judge it. SetUp
// loads the level anew for each test. The look test sets a target without a started fight; the
// others call StartFight first, then either call the rider's methods by hand or step the world
// until its state changes. The rider and its horse have separate transforms, so turning is read
// from the horse and seating from the rider's parent.
class BossHorseRiderTest : public boss_testing::BossFightTest {
protected:
    void SetUp() override {
        BossFightTest::SetUp();
        LoadFight(content::kHorseRiderLevel);
    }
    Rider& TheRider() { return *dynamic_cast<Rider*>(Manager()._bossGameplayBosses.front().get()); }
    // The added half rounds to the nearest frame where the cast alone would cut off: with frames
    // of 1/60 s, 0.9 s gives 54 frames even if the division comes out just below 54.
    void Seconds(float s) { world().StepFrames(static_cast<int>(s / kFrame + 0.5f), kFrame); }
};

TEST_F(BossHorseRiderTest, ItsLookFadesInAfterASecondAndOutTwoSecondsAfterItsTargetIsGone) {
    Rider& rider = TheRider();
    BossGameplay_Tower* tower = Manager()._bossGameplayTowers.front().get();
    rider.SetTargetTower(tower);
    EXPECT_TRUE(rider.lookAtRunning());
    Seconds(0.9f);
    EXPECT_FLOAT_EQ(rider._currentLookAtWeight, 0) << "not before a second";
    Seconds(2.1f);
    // Three seconds after the target was set the weight is caught part way; at 5.1 seconds it must
    // be full.
    EXPECT_GT(rider._currentLookAtWeight, 0.3f);
    EXPECT_LT(rider._currentLookAtWeight, 1);
    Seconds(2.1f);
    EXPECT_FLOAT_EQ(rider._currentLookAtWeight, 1);
    EXPECT_FLOAT_EQ(rider._lookAtIK->weight, 1) << "the weight reaches the look's solver";
    // The look follows the tower.
    const float gap = platform::Vector3::Distance(rider._lookAtTargetTransform->position(), tower->GetTransform().position());
    EXPECT_LT(gap, 1);
    rider.SetTargetTower(nullptr);
    Seconds(1.9f);
    EXPECT_FLOAT_EQ(rider._currentLookAtWeight, 1) << "not before two seconds";
    Seconds(4.2f);
    EXPECT_FLOAT_EQ(rider._currentLookAtWeight, 0);
    // The look keeps running through the wait and the fade, and stops only once the weight is back
    // at 0.
    EXPECT_FALSE(rider.lookAtRunning());
}

TEST_F(BossHorseRiderTest, TheHorseTurnsTowardTheSideOfTheTowerAtItsTurnSpeed) {
    StartFight();
    Rider& rider = TheRider();
    for (BossGameplay_Tower* tower : {Manager()._bossGameplayTowers.front().get(), Manager()._bossGameplayTowers.back().get()}) {
        // The pass before left the rider turning, so the state is put back before the next tower
        // is tried.
        rider._currentState = Rider::State::Default;
        rider.SetTargetTower(tower);
        const platform::Vector3 p = tower->GetTransform().position();
        // In the rider's own space a positive x lies to its right, whichever way it faces in the
        // world.
        const bool right = rider._charTransform->InverseTransformPoint(p).x > 0;
        rider.SetTurnState(p);
        EXPECT_EQ(rider._rotateRight, right) << tower->gameObject().name;
        const float before = rider._horseTransform->eulerAngles().y;
        rider.CheckAngleToTower();
        float turned = rider._horseTransform->eulerAngles().y - before;
        // Angles wrap at 360: a turn from 359 to 1 reads as -358, and adding 360 gives the true 2.
        if (turned > 180) turned -= 360;
        if (turned < -180) turned += 360;
        EXPECT_NEAR(turned, (right ? 1 : -1) * rider._horseTurnSpeed * world().time().deltaTime, 1e-3f)
            << tower->gameObject().name;
    }
}

TEST_F(BossHorseRiderTest, TheHorseCarriesTheRiderToTheTowerThatItsRightHandWrecks) {
    StartFight();
    Rider& rider = TheRider();
    ASSERT_TRUE(StepUntil([&] { return rider._currentState == Rider::State::Walk; }, 60 * 8));
    // The target is kept from the walk on, so the wreck awaited below is that of the tower it set
    // out for.
    BossGameplay_Tower* tower = rider._targetTower();
    ASSERT_NE(tower, nullptr);
    const platform::Vector3 from = rider._position();
    ASSERT_TRUE(StepUntil([&] { return rider._currentState == Rider::State::Attack; }, 60 * 40));
    EXPECT_GT(platform::Vector3::Distance(rider._position(), from), 10) << "the horse walked";
    EXPECT_EQ(rider._charTransform->parent(), rider._horseTransform.get()) << "the rider sits on it";
    ASSERT_TRUE(StepUntil([&] { return tower->_destroyed; }, 60 * 3));
}

TEST_F(BossHorseRiderTest, KilledTheRiderFallsOffTheHorse) {
    StartFight();
    Rider& rider = TheRider();
    // A hit worth the full health kills in one call.
    rider.OnHitReaction(nullptr, nullptr, rider._healthPoints);
    EXPECT_TRUE(rider.IsDead());
    EXPECT_EQ(rider._charTransform->parent(), nullptr);
    EXPECT_FALSE(rider._lookAtIK->enabled());
}

TEST_F(BossHorseRiderTest, UnansweredStrikesWreckEveryTowerToALoss) {
    StartFight();
    BossGameplay_Manager& m = Manager();
    ASSERT_TRUE(StepUntil([&] { return m._levelIsFinished; }, 60 * 180));
    EXPECT_FALSE(m._playerWin);
}

}  // namespace
