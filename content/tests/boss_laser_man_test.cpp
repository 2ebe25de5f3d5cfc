// The last region's level: the laser man walks a little, sweeps its beam from
// beside its tower onto the tower's foot and burns it; a pain puts the beam
// out. A giant fights beside it; the two bosses share the towers.
#include <gtest/gtest.h>

#include "boss/boss_gameplay_boss_laser_man.h"
#include "boss/boss_gameplay_camera_controller.h"
#include "boss/boss_gameplay_laser.h"
#include "boss/boss_gameplay_tower.h"
#include "content/scenes/boss_scene.h"
#include "content/tests/boss_fight_fixture.h"
#include "platform/render/line_renderer.h"

namespace {

using boss_testing::kFrame;
using LaserMan = BossGameplay_Boss_LaserMan;

// Follows the laser man from its walk to the end of its beam, and checks that the beam can be cut
// short by a pain or by death. Most tests start the fight, find the laser man among the two bosses
// and step until a state or the beam changes. The aim point is what sweeps toward the tower's
// foot, and the distance from the hit point to that foot decides when the tower burns and when the
// beam ends.
class BossLaserManTest : public boss_testing::BossFightTest {
protected:
    void SetUp() override {
        BossFightTest::SetUp();
        LoadFight(content::kLaserManLevel);
    }
    LaserMan& TheLaserMan() {
        // The level holds two bosses, so the laser man is looked up by its type and not by its
        // place in the list. Throwing ends the test with a message when there is none.
        for (auto& b : Manager()._bossGameplayBosses)
            if (auto* man = dynamic_cast<LaserMan*>(b.get())) return *man;
        throw std::runtime_error("no laser man");
    }
    // Steps until its beam is lit.
    bool UntilTheBeam(LaserMan& man) {
        return StepUntil([&] { return man._bossGameplayLaser->_active; }, 60 * 60);
    }
};

TEST_F(BossLaserManTest, TwoBossesOfDifferentKindsTakeDifferentTowers) {
    BossGameplay_Manager& m = Manager();
    ASSERT_EQ(m._bossGameplayBosses.size(), 2u);
    StartFight();
    // Both targets must be set before they are compared, since one set and one still null would
    // also count as different.
    ASSERT_TRUE(StepUntil([&] { return m._bossGameplayBosses[0]->_targetTower() && m._bossGameplayBosses[1]->_targetTower(); },
                          60 * 6));
    EXPECT_NE(m._bossGameplayBosses[0]->_targetTower(), m._bossGameplayBosses[1]->_targetTower());
}

TEST_F(BossLaserManTest, AfterWalkingItsDistanceItSweepsFromTheSideAwayFromTheMainFigureOntoTheTowersFoot) {
    StartFight();
    LaserMan& man = TheLaserMan();
    ASSERT_TRUE(StepUntil([&] { return man._currentState == LaserMan::State::AttackLaser; }, 60 * 30));
    EXPECT_GE(platform::Vector3::Distance(man._position(), man._startWalkPosition), man._distToLaserAttack);
    BossGameplay_Tower* tower = man._targetTower();
    ASSERT_NE(tower, nullptr);
    const platform::Vector3 foot = man._targetEndHitPoint;
    EXPECT_NEAR(foot.y, man._laserGroundHeightOffset, 0.05f) << "on the ground, raised a little";
    const float mainX = Manager()._MainPlayer->transform().position().x;
    // The sweep starts on the side given by the sign: with the main figure at x 0, the foot at x 5
    // and an offset of 3, side is -1 and the aim point starts at x 2.
    const float side = tower->GetTransform().position().x > mainX ? -1.0f : 1.0f;
    EXPECT_NEAR(man._targetHitPoint.x - foot.x, side * man._laserHitPointOffset, 1e-3f);
    ASSERT_TRUE(UntilTheBeam(man));
    EXPECT_TRUE(man._bossGameplayLaser->_lineRenderer->enabled());
    // The aim point sweeps at its speed; the tower burns within two units of the foot.
    const platform::Vector3 aim = man._targetHitPoint;
    // Thirty frames are half a second, hence half the speed as the distance expected.
    world().StepFrames(30, kFrame);
    EXPECT_NEAR(platform::Vector3::Distance(aim, man._targetHitPoint), man._laserSpeed * 0.5f, 0.02f);
    ASSERT_TRUE(StepUntil([&] { return tower->_destroyed; }, 60 * 6));
    EXPECT_LT(platform::Vector3::Distance(man._laserHitPoint, foot), man._laserDestroyDist);
    EXPECT_TRUE(man._bossGameplayLaser->_active) << "the beam goes on to within one unit";
    ASSERT_TRUE(StepUntil([&] { return !man._bossGameplayLaser->_active; }, 60 * 6));
    // The tower burns at the destroy distance, but the beam lasts until half of it: 2 units and
    // then 1.
    EXPECT_LT(platform::Vector3::Distance(man._laserHitPoint, foot), man._laserDestroyDist * 0.5f);
    EXPECT_EQ(man._currentState, LaserMan::State::Default);
    EXPECT_FALSE(man.beamRunning());
}

TEST_F(BossLaserManTest, APainPutsTheBeamOutAndSparesTheTower) {
    StartFight();
    LaserMan& man = TheLaserMan();
    ASSERT_TRUE(UntilTheBeam(man));
    BossGameplay_Tower* tower = man._targetTower();
    ASSERT_NE(tower, nullptr);
    // The pain is set by hand, and the checks follow without a step, so the beam must go out
    // within this call.
    man.SetGetHitState();
    EXPECT_FALSE(man._bossGameplayLaser->_active);
    EXPECT_FALSE(man.beamRunning());
    EXPECT_FALSE(man._bossGameplayLaser->_lineRenderer->enabled());
    // A further second shows that no burning is left pending for the tower.
    world().StepFrames(60, kFrame);
    EXPECT_FALSE(tower->_destroyed);
}

TEST_F(BossLaserManTest, KilledItsBeamGoesOut) {
    StartFight();
    LaserMan& man = TheLaserMan();
    ASSERT_TRUE(UntilTheBeam(man));
    man.OnHitReaction(nullptr, nullptr, man._healthPoints);
    EXPECT_TRUE(man.IsDead());
    EXPECT_FALSE(man._bossGameplayLaser->_active);
    EXPECT_FALSE(man.beamRunning());
}

}  // namespace
