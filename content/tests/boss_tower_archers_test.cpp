// The towers' archers: set up facing their boss, their shooting cycle, their
// help in the fight, their fall with the tower and their cheer at the end.
#include <gtest/gtest.h>

#include "boss/boss_gameplay_archer.h"
#include "boss/boss_gameplay_arrow.h"
#include "boss/boss_gameplay_arrows_pool.h"
#include "boss/boss_gameplay_tower.h"
#include "content/tests/boss_fight_fixture.h"
#include "platform/render/renderer.h"

namespace {

using boss_testing::kFrame;
using Archer = BossGameplay_Archer;

// Checks the archers on the towers from their set-up to the end of their shooting, by stepping the
// first boss level and reading each archer's state, shot count and current projectile. Most tests
// start the fight and then change one thing by hand: the tower is destroyed, the boss killed or
// the target taken away. Where a landing matters, OnArrowTriggeredAction is called directly with a
// projectile from the pool, so no real flight has to be awaited.
class BossTowerArchersTest : public boss_testing::BossFightTest {
protected:
    void SetUp() override {
        BossFightTest::SetUp();
        LoadFight("Level Boss 1");
    }
    // Goes tower by tower, so front() is the first archer of the first tower. The towers keep
    // ownership; the list is built anew at each call and leaves out towers no longer held by the
    // manager.
    std::vector<Archer*> Archers() {
        std::vector<Archer*> all;
        for (auto& tower : Manager()._bossGameplayTowers)
            for (auto& a : tower->_archers) all.push_back(a.get());
        return all;
    }
    // Rounds to the nearest frame: 1.85 s makes 111 frames of 1/60 s.
    void Seconds(float s) { world().StepFrames(static_cast<int>(s / kFrame + 0.5f), kFrame); }
};

TEST_F(BossTowerArchersTest, EveryTowerCarriesTwoOrThreeArchersFacingItsBoss) {
    BossGameplay_Boss* boss = Manager()._bossGameplayBosses.front().get();
    for (auto& tower : Manager()._bossGameplayTowers) {
        EXPECT_GE(tower->_archers.size(), 2u);
        EXPECT_LE(tower->_archers.size(), 3u);
        for (auto& archer : tower->_archers) {
            EXPECT_EQ(archer->_currentState, Archer::State::ReadyForShoot);
            EXPECT_EQ(archer->_targetBoss.get(), boss);
            platform::Vector3 way = boss->_startPosition - archer->transform().position();
            // Only the heading is compared, since the archers need not stand at the boss's height.
            // A dot product above 0.999 allows them to be off by about two and a half degrees.
            way.y = 0;
            EXPECT_GT(platform::Vector3::Dot(archer->transform().forward(), way.Normalized()), 0.999f);
        }
    }
}

TEST_F(BossTowerArchersTest, AnArcherShootsWithinTwoSecondsAndAimsAgainOnlyAfterItsShotsCycle) {
    StartFight();
    Archer* archer = Archers().front();
    EXPECT_TRUE(StepUntil([&] { return archer->_currentState == Archer::State::Shooting; }, 2));
    ASSERT_TRUE(StepUntil([&] { return archer->shots > 0; }, 60 * 2)) << "drawn, aimed and shot";
    // The bow is empty right after the shot, so the wait below really finds the next projectile.
    ASSERT_FALSE(archer->_currentArrow);
    // The bow back after 0.7 s, the aim let down over a second: only then the
    // next projectile, after the next shot's first wait of at least 0.25 s.
    const float shotAt = world().time().time;
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(archer->_currentArrow); }, 60 * 6));
    // 0.7 s, 1 s and 0.25 s add up to 1.95 s; one frame is taken off because time is read in whole
    // steps.
    EXPECT_GE(world().time().time - shotAt, 1.7f + 0.25f - kFrame);
    EXPECT_EQ(archer->_currentState, Archer::State::Shooting);
}

TEST_F(BossTowerArchersTest, TheArchersAloneHurtTheBossButDoNotKillItSoon) {
    StartFight();
    BossGameplay_Boss* boss = Manager()._bossGameplayBosses.front().get();
    const float full = boss->_currentHealthPoints;
    Seconds(20);
    int shots = 0;
    for (Archer* a : Archers()) shots += a->shots;
    EXPECT_GT(shots, 10);
    EXPECT_LT(boss->_currentHealthPoints, full) << "some of their shots land on it";
    // Of 100 points more than 80 must be left after twenty seconds, so the fight still depends on
    // the player's volleys.
    EXPECT_GT(boss->_currentHealthPoints, full * 0.8f);
}

TEST_F(BossTowerArchersTest, WhenTheirTowerFallsTheyFallBackwardsGreyAndReactToNothing) {
    StartFight();
    BossGameplay_Tower* tower = Manager()._bossGameplayTowers.front().get();
    Archer* archer = tower->_archers.front().get();
    const platform::Vector3 from = archer->transform().position();
    // Taken before the fall, as the fall may change which way the archer faces.
    const platform::Vector3 back = -archer->transform().forward();
    Manager().DestroyTower(*tower, *Manager()._bossGameplayBosses.front());
    EXPECT_EQ(archer->_currentState, Archer::State::Dead);
    EXPECT_FALSE(archer->_currentArrow) << "a projectile in its bow goes back";
    Seconds(1.35f + 0.5f);
    const platform::Vector3 at = archer->transform().position();
    // The dot product measures how far it moved along its old backward direction, whatever it did
    // sideways.
    EXPECT_GT(platform::Vector3::Dot(at - from, back), 1) << "behind where it stood";
    EXPECT_LT(at.y, from.y - 2) << "down on the ground";
    Seconds(1.1f);
    EXPECT_EQ(archer->_archerRenderer->ShownColor(), archer->_dieColor);
    // A landing of one of its projectiles afterwards: it neither turns nor shoots again.
    BossGameplay_Arrow* arrow = Manager().PoolOf(0).GetFreeArrow();
    const platform::Quaternion turned = archer->transform().rotation();
    archer->OnArrowTriggeredAction(BossGameplay_Manager::LAYER_GROUND, *arrow);
    Seconds(2);
    EXPECT_EQ(archer->_currentState, Archer::State::Dead);
    EXPECT_EQ(archer->transform().rotation(), turned);
    // The tower fell right after the start, before a first shot, so any count above 0 would be a
    // shot by a dead archer.
    EXPECT_EQ(archer->shots, 0);
}

TEST_F(BossTowerArchersTest, OnceTheBossIsDeadALandingEndsTheArchersShooting) {
    StartFight();
    Archer* archer = Archers().front();
    ASSERT_TRUE(StepUntil([&] { return archer->shots > 0; }, 60 * 4));
    BossGameplay_Boss* boss = Manager()._bossGameplayBosses.front().get();
    boss->OnHitReaction(nullptr, nullptr, boss->_healthPoints);
    BossGameplay_Arrow* arrow = Manager().PoolOf(0).GetFreeArrow();
    // The landing is what makes the archer notice the boss's death, so it is reported by hand and
    // the state is read at once.
    archer->OnArrowTriggeredAction(BossGameplay_Manager::LAYER_GROUND, *arrow);
    EXPECT_EQ(archer->_currentState, Archer::State::Default);
    const int shots = archer->shots;
    Seconds(5);
    // Five seconds are longer than a shot's cycle, so an archer still shooting would have raised
    // the count.
    EXPECT_EQ(archer->shots, shots);
}

TEST_F(BossTowerArchersTest, WithoutABossToAimAtAnArcherNeverStarts) {
    Archer* archer = Archers().front();
    // The target is removed before the fight starts, because the start is where an archer would
    // begin its cycle.
    archer->SetStartBoss(nullptr);
    StartFight();
    Seconds(3);
    EXPECT_EQ(archer->_currentState, Archer::State::ReadyForShoot);
    EXPECT_FALSE(archer->_currentArrow);
    EXPECT_EQ(archer->shots, 0);
}

}  // namespace
