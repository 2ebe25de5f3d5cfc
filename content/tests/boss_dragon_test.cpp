// The dragon's level: its flight, its fire balls, its own hit handling and
// pause, the fight won by volleys at it and lost to its balls.
#include <gtest/gtest.h>

#include "boss/boss_gameplay_arrow.h"
#include "boss/boss_gameplay_arrows_pool.h"
#include "boss/boss_gameplay_boss_dragon.h"
#include "boss/boss_gameplay_boss_dragon_ball.h"
#include "boss/boss_gameplay_tower.h"
#include "content/scenes/boss_scene.h"
#include "platform/core/object_template.h"
#include "content/tests/boss_fight_fixture.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace {

using boss_testing::kFrame;
using Dragon = BossGameplay_Boss_Dragon;
using Ball = BossGameplay_Boss_DragonBall;

class BossDragonTest : public boss_testing::BossFightTest {
protected:
    void SetUp() override {
        BossFightTest::SetUp();
        LoadFight(content::kDragonLevel);
    }
    // The cast result is dereferenced unchecked, so these tests rely on the dragon being the first
    // boss in the manager's list.
    Dragon& TheDragon() { return *dynamic_cast<Dragon*>(Manager()._bossGameplayBosses.front().get()); }
    int BallsInTheScene() {
        int n = 0;
        world().ForEachObject([&](platform::GameObject& o) { n += o.GetComponent<Ball>() != nullptr; }, true);
        return n;
    }
    // Steps until the dragon's next ball is out; null when none comes.
    platform::Ref<Ball> NextBall(int frames = 60 * 12) {
        // The count is read before stepping, so a ball already in flight is not taken for the next
        // one.
        const int before = TheDragon().ballsSpawned;
        if (!StepUntil([&] { return TheDragon().ballsSpawned > before; }, frames)) return nullptr;
        return TheDragon()._currentBall;
    }
    float Speed(Ball& ball) { return ball._rigidbody->velocity().Magnitude(); }
};

TEST_F(BossDragonTest, ItFliesAtOnceAndAttacksOnlyAfterItsInterval) {
    StartFight();
    Dragon& dragon = TheDragon();
    const platform::Vector3 start = dragon.transform().position();
    // The clock is read once the fight has started, so both bounds below measure the first attack
    // from that moment. Two frames of slack allow for the attack being noticed only on a frame's
    // edge.
    const float t0 = world().time().time;
    world().StepFrames(2, kFrame);
    EXPECT_GT(platform::Vector3::Distance(dragon.transform().position(), start), 0.01f) << "no first wait";
    ASSERT_TRUE(StepUntil([&] { return dragon._currentState == Dragon::State::Attack; }, 60 * 10));
    EXPECT_GT(world().time().time - t0, dragon._attackInterval);
    EXPECT_LT(world().time().time - t0, dragon._attackInterval + 2 * kFrame);
    // Hovering while it attacks.
    const platform::Vector3 hover = dragon.transform().position();
    world().StepFrames(10, kFrame);
    // The comparison is exact on purpose: the hover allows no drift at all over the ten frames.
    EXPECT_EQ(dragon.transform().position(), hover);
}

TEST_F(BossDragonTest, ItsBallGrowsBeforeItCanTouchAndSlowsToCruise) {
    StartFight();
    platform::Ref<Ball> ball = NextBall();
    ASSERT_TRUE(ball);
    const float cruise = ball->_flyingSpeed;
    // The full size is read from the prototype because the spawned ball has already been shrunk by
    // the time the test sees it.
    const platform::Vector3 full = TheDragon()._dragonBall->Prototype().transform().localScale();
    // The tolerance is wide because the ball may already have begun to slow in the frame that
    // revealed it.
    EXPECT_NEAR(Speed(*ball), cruise * Ball::kLaunchBoost, cruise * 0.5f);
    EXPECT_LT(ball->transform().localScale().x, 0.25f * full.x) << "from nearly nothing";
    EXPECT_FALSE(ball->_collider->enabled());
    // The checks fall at about 0.35, 0.45 and 0.8 seconds after the ball is seen. The collider
    // must come on between the first two, while the speed is still over 1.5 times cruise, and the
    // slowing must be over by the third. The casts drop part frames, so each check comes slightly
    // early rather than late.
    world().StepFrames(static_cast<int>(0.35f / kFrame), kFrame);
    EXPECT_FALSE(ball->_collider->enabled()) << "still growing";
    world().StepFrames(static_cast<int>(0.1f / kFrame), kFrame);
    EXPECT_TRUE(ball->_collider->enabled());
    EXPECT_GT(Speed(*ball), cruise * 1.5f) << "still slowing";
    world().StepFrames(static_cast<int>(0.35f / kFrame), kFrame);
    EXPECT_NEAR(Speed(*ball), cruise, 0.01f);
}

TEST_F(BossDragonTest, ABallMeetsTowersAndTheFieldButFliesThroughProjectiles) {
    StartFight();
    BossGameplay_Tower* tower = Manager()._bossGameplayTowers.front().get();
    platform::GameObject& projectile = world().CreateObject("Projectile");
    projectile.layer = BossGameplay_Manager::LAYER_ARROW;
    auto* arrowCollider = projectile.AddComponent<platform::BoxCollider>();
    platform::GameObject& field = world().CreateObject("Ground");
    field.layer = BossGameplay_Manager::LAYER_GROUND;
    auto* groundCollider = field.AddComponent<platform::BoxCollider>();
    struct Case {
        platform::Collider* other;
        bool spent, towerDown;
    } cases[] = {{arrowCollider, false, false}, {groundCollider, true, false}, {tower->_charCollider.get(), true, true}};
    for (const Case& c : cases) {
        // Spawning directly skips the attack's wait, and calling OnTriggerEnter by hand means no
        // real overlap has to be arranged.
        TheDragon().SpawnBall();
        Ball* ball = TheDragon()._currentBall.get();
        ASSERT_NE(ball, nullptr);
        // The Ref turns null once the ball is destroyed, which the raw pointer cannot show. After
        // the step below only the Ref may be consulted, because the destruction needs that frame
        // to take effect.
        platform::Ref<Ball> ref(ball);
        ball->OnTriggerEnter(*c.other);
        world().StepFrames(1, kFrame);
        EXPECT_EQ(!ref, c.spent) << c.other->gameObject().name << ": a spent ball is destroyed";
        EXPECT_EQ(tower->_destroyed, c.towerDown) << c.other->gameObject().name;
    }
    EXPECT_EQ(Manager().GetAliveTowersCount(), 2);
}

TEST_F(BossDragonTest, ABallThatTouchesNothingGoesOutAfterItsLongestFlight) {
    StartFight();
    platform::Ref<Ball> ball = NextBall();
    ASSERT_TRUE(ball);
    platform::Ref<Ball> ref = ball;
    // Nothing in its way.
    ball->_collider->SetEnabled(false);
    // The far position matters as well as the collider, since a ball's collider is switched on
    // when its growth ends.
    ball->transform().SetPosition({0, 200, 400});
    // The ball is checked one second before its longest flight ends and again half a second after,
    // so the limit is pinned from both sides.
    world().StepFrames(static_cast<int>((ball->_longestFlight - 1) / kFrame), kFrame);
    ASSERT_TRUE(ref) << "before its time";
    world().StepFrames(static_cast<int>(1.5f / kFrame), kFrame);
    EXPECT_FALSE(ref);
}

TEST_F(BossDragonTest, PausedItHoldsItsFlightAttackAndBallAndResumesThem) {
    StartFight();
    Dragon& dragon = TheDragon();
    platform::Ref<Ball> ball = NextBall();
    ASSERT_TRUE(ball);
    world().StepFrames(10, kFrame);
    const float launching = Speed(*ball);
    // A speed this far above cruise proves the pause falls in the middle of the slowing; at cruise
    // the resume check below would show nothing.
    ASSERT_GT(launching, ball->_flyingSpeed * 1.5f) << "paused in its launch";
    dragon.PauseBoss();
    const platform::Vector3 held = ball->transform().position();
    // Ninety frames outlast the whole launch, so a slowing that ran on during the pause would show
    // as a speed near cruise after the resume.
    world().StepFrames(90, kFrame);
    EXPECT_EQ(ball->transform().position(), held);
    EXPECT_EQ(dragon._currentState, Dragon::State::Attack) << "the attack's beats wait";
    dragon.ResumeBoss();
    world().StepFrames(1, kFrame);
    EXPECT_NEAR(Speed(*ball), launching, ball->_flyingSpeed * 0.5f) << "its slowing goes on where it was";
    // The dragon hovers while it attacks, so its flight can only be seen to stop and go on once it
    // is back in its default state.
    ASSERT_TRUE(StepUntil([&] { return dragon._currentState == Dragon::State::Default; }, 120));
    const platform::Vector3 at = dragon.transform().position();
    dragon.PauseBoss();
    world().StepFrames(30, kFrame);
    EXPECT_EQ(dragon.transform().position(), at);
    dragon.ResumeBoss();
    world().StepFrames(2, kFrame);
    EXPECT_NE(dragon.transform().position(), at);
}

// The second hit lands at 1.0 second. The dragon is still held at 1.9 and free at 2.1, so the
// later hit does not restart the hold, which would then last to 3.0. Its damage still counts: two
// hits of 2 leave full - 4.
TEST_F(BossDragonTest, AHitHoldsItTwoSecondsAndAHitMeanwhileOnlyHurts) {
    StartFight();
    Dragon& dragon = TheDragon();
    BossGameplay_Arrow* arrow = Manager().PoolOf(0).GetFreeArrow();
    ASSERT_NE(arrow, nullptr);
    platform::Collider& head = *dragon._headColliders.front();
    const float full = dragon._currentHealthPoints;
    dragon.OnHitReaction(*arrow, arrow->transform(), head, {0, 0, 1}, {}, 2);
    EXPECT_EQ(dragon._currentState, Dragon::State::GetHit);
    EXPECT_FLOAT_EQ(dragon._currentHealthPoints, full - 2);
    world().StepFrames(static_cast<int>(1.0f / kFrame), kFrame);
    dragon.OnHitReaction(*arrow, arrow->transform(), head, {0, 0, 1}, {}, 2);
    EXPECT_FLOAT_EQ(dragon._currentHealthPoints, full - 4);
    world().StepFrames(static_cast<int>(0.9f / kFrame), kFrame);
    EXPECT_EQ(dragon._currentState, Dragon::State::GetHit) << "two seconds from the first hit";
    world().StepFrames(static_cast<int>(0.2f / kFrame), kFrame);
    EXPECT_EQ(dragon._currentState, Dragon::State::Default);
}

TEST_F(BossDragonTest, UnansweredBallsWreckEveryTowerAndTheDragonFliesOnAimingAtNothing) {
    StartFight();
    BossGameplay_Manager& m = Manager();
    Dragon& dragon = TheDragon();
    // No volley is fired here, so the fight can only end through the dragon's own attacks.
    ASSERT_TRUE(StepUntil([&] { return m._levelIsFinished; }, 60 * 120)) << "its balls wreck every tower";
    EXPECT_FALSE(m._playerWin);
    EXPECT_GE(dragon.ballsSpawned, 3);
    const int balls = dragon.ballsSpawned;
    const platform::Vector3 at = dragon.transform().position();
    // This wait is longer than the one NextBall allows for a ball, so an unchanged count means the
    // attacks have stopped and are not merely late. It also gives balls still in flight time to
    // end before they are counted.
    world().StepFrames(60 * 15, kFrame);
    EXPECT_EQ(dragon.ballsSpawned, balls) << "no tower, no attack";
    EXPECT_NE(dragon.transform().position(), at) << "it flies on";
    EXPECT_EQ(BallsInTheScene(), 0) << "spent balls are not kept";
}

}  // namespace
