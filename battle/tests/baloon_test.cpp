// Balloons: the envelope deflating after the hit, what counts as a landing,
// the rider's death and removal, and the listeners a removed balloon leaves.
#include "battle/objects/baloon.h"
#include "battle/tests/battle_fixture.h"
#include "battle/tests/test_bomb.h"
#include "content/templates/battlefield_templates.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer.h"

namespace {

using namespace battle_testing;
using Keldrath_Game::Baloon;

class BaloonTest : public BattleTest {
protected:
    // Every test here starts with a level already in its Game stage, because Balloon() takes its
    // parent group and position from the enemy side.
    void SetUp() override {
        BattleTest::SetUp();
        StartBattle();
    }
    // A balloon over the enemy's side, its rider on the enemy's list.
    Baloon& Balloon(float height = 9) {
        BastionMans& enemy = EnemyMans();
        platform::GameObject& root = world().CreateObject("Balloon", &enemy.BaseGroup()->transform());
        // The root stays inactive while its parts are joined, so it first becomes active with the
        // test bomb already in place of its explosion.
        root.SetActive(false);
        root.transform().SetPosition(enemy.transform().position() + platform::Vector3{4, height, 0});
        Baloon& b = content::BuildBalloon(root, gameData_->GetUnit(1, EUnitNation::NoNation, true)->prefab);
        bomb_ = world().CreateObject("Bomb", &root.transform()).AddComponent<TestBomb>();
        b.explosion = bomb_;
        root.SetActive(true);
        // An ASSERT cannot be used in a function that returns a reference, so the check only
        // records the failure and the if below keeps a missing rider from being dereferenced.
        EXPECT_TRUE(b.arrowman);
        if (b.arrowman) {
            b.arrowman->Init();
            enemy.AddMan(b.arrowman.get());
            b.arrowman->GetData()->OnDeath.Add([this] { ++deaths; });
        }
        world().Step(flow_testing::kFrame);
        return b;
    }
    static float Weight(const Baloon& b) { return b.baloon->GetBlendShapeWeight(0); }
    TestBomb* bomb_ = nullptr;
    int deaths = 0;
};

TEST_F(BaloonTest, TheEnvelopeDeflatesFromTheHit) {
    Baloon& b = Balloon(30);  // high enough not to land within the run
    EXPECT_TRUE(GameManager::CurrentLevel->haveBaloon);
    world().StepSeconds(0.5f);
    EXPECT_EQ(Weight(b), 0) << "nothing before the hit";
    b.Init();
    b.Init();  // a second hit is ignored
    EXPECT_TRUE(b.inited);
    EXPECT_FALSE(b.body->isKinematic());
    float elapsed = 0;
    // The times count from the hit and the loop steps only the difference: 0.5, 0.5 and 1 second.
    // The weight grows by 100 a second and does not stop at 100, so 50, 100 and 200 are expected,
    // each within two frames' growth.
    for (const float at : {0.5f, 1.0f, 2.0f}) {
        world().StepSeconds(at - elapsed);
        elapsed = at;
        // The weight trails the clock by the frame it is written before.
        EXPECT_NEAR(Weight(b), at * 100, 100 * 2 * flow_testing::kFrame) << at << " s";
    }
}

TEST_F(BaloonTest, ALandingBlowsUpKillsTheRiderAndRemovesTheBalloon) {
    Baloon& b = Balloon();
    // The balloon is gone by the end of the test, so the last checks go through this reference and
    // the counters, not through b.
    const platform::Ref<Baloon> ref(&b);
    const platform::Ref<Arrowman> rider = b.arrowman;
    int inits = 0, removals = 0;
    b.OnInit.Add([&] { ++inits; });
    b.OnDestr.Add([&] { ++removals; });
    b.Init();
    EXPECT_EQ(inits, 1);

    // A projectile touching the falling balloon is no landing, a trigger neither.
    Arrow* arrow = PlayerMans().Arrowmans.front()->ThrowArrow({0, 0}, nullptr, false, 0);
    ASSERT_NE(arrow, nullptr);
    // With the trigger flag off, this first touch can be refused only because the collider belongs
    // to a projectile.
    arrow->collider->SetIsTrigger(false);
    platform::Collision touch;
    touch.collider = arrow->collider.get();
    b.OnCollisionEnter(touch);
    EXPECT_FALSE(b.isDestroyed);
    arrow->collider->SetIsTrigger(true);
    b.OnCollisionEnter(touch);
    EXPECT_FALSE(b.isDestroyed);

    ASSERT_TRUE(Run([&] { return b.isDestroyed; }, 5)) << "it falls to the ground";
    EXPECT_EQ(bomb_->explosions, 1);
    EXPECT_TRUE(rider->IsDead());
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(b.particles->activeSelf());
    // The particles are detached from the balloon, so its removal does not take them along.
    EXPECT_EQ(b.particles->transform().parent(), nullptr);
    // The two waits straddle the 1.5 s delay: still there at 1.4 s, gone at 1.6 s.
    world().StepSeconds(1.4f);
    EXPECT_TRUE(ref);
    EXPECT_EQ(removals, 0);
    world().StepSeconds(0.2f);
    EXPECT_EQ(removals, 1);
    EXPECT_FALSE(ref) << "removed 1.5 s after the landing";
}

TEST_F(BaloonTest, ARiderKilledBeforeTheLandingDiesOnceAndFallsAlone) {
    Baloon& b = Balloon();
    const platform::Ref<Arrowman> rider = b.arrowman;
    rider->Death({0, 0});
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(rider->transform().parent(), nullptr) << "no longer carried";
    // The balloon must still fall and land without a rider, and the landing must not raise a
    // second death.
    b.Init();
    ASSERT_TRUE(Run([&] { return b.isDestroyed; }, 5));
    EXPECT_EQ(deaths, 1);
}

TEST_F(BaloonTest, ARemovedBalloonLeavesNoListener) {
    auto& updates = GameManager::Instance->OnUpdate;
    // The count is compared with its own starting value, since the running level may have
    // listeners here too.
    const std::size_t before = updates.Count();
    Baloon& b = Balloon();
    EXPECT_GT(updates.Count(), before);
    world().Destroy(b.gameObject());
    world().StepSeconds(0.1f);
    EXPECT_EQ(updates.Count(), before);
}

}  // namespace
