// Projectiles that fly or end otherwise: the spinning axe (its enemy look,
// a wall, a trigger, an arrow shield), the bee swarm, the stone and the
// stone prop in the thrower's hand.
#include <vector>

#include "battle/projectiles/arrow_reflector.h"
#include "battle/projectiles/axe.h"
#include "battle/projectiles/bee_arrow.h"
#include "battle/projectiles/stone_anim.h"
#include "battle/projectiles/stone_arrow.h"
#include "battle/tests/battle_fixture.h"
#include "content/templates/special_units.h"
#include "framework/log/print.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/line_renderer.h"
#include "platform/render/renderer.h"

namespace {

using namespace battle_testing;
using Keldrath_Game::Gameplay::Axe;
using Keldrath_Game::Gameplay::BeeArrow;
using Keldrath_Game::Gameplay::StoneAnim;
using Keldrath_Game::Gameplay::StoneArrow;

// Fixture for projectiles with their own way of flying or ending. Launch() throws one from a
// template and counts its OnEnd in `ends`, Wall() puts an obstacle in the way, and the tests run
// the world until `ends` grows and then look at the state the hit left.
class SpecialProjectileTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        StartBattle();
    }
    // Throws a T from the first man of the chosen side. T must sit on the root of the template.
    // The target z equals the starting z, so a wall at the same depth stands in the flight path.
    template <class T>
    T& Launch(const char* tmpl, bool enemy, platform::Vector2 force = {8, 6}, platform::Vector3 at = {0, 6, 30}) {
        platform::GameObject& o = world().Instantiate(*world().templates().Find(tmpl), at, platform::Quaternion::Identity());
        T& p = *o.GetComponent<T>();
        Arrowman& thrower = *(enemy ? EnemyMans() : PlayerMans()).Arrowmans.front();
        p.Init(force, &thrower, enemy);
        p.SetTargetZ(at.z);
        // One counter serves every projectile of the test and is never reset, so a test that
        // launches several has to compare with an earlier value.
        p.OnEnd.Add([this](Arrow*) { ++ends; });
        return p;
    }
    // The box is 0.5 thick, 20 high and 6 deep. Placed at (2, 10, 30) it covers heights 0 to 20
    // and z from 27 to 33, so an axe thrown at height 12 and z 30 can't pass over or beside it. A
    // shield differs only by its reflector.
    platform::GameObject& Wall(platform::Vector3 at, bool shield = false) {
        platform::GameObject& w = world().CreateObject(shield ? "Shield" : "Wall");
        w.transform().SetPosition(at);
        w.AddComponent<platform::BoxCollider>()->SetSize({0.5f, 20, 6});
        if (shield) w.AddComponent<Keldrath_Game::Gameplay::ArrowReflector>();
        return w;
    }
    int ends = 0;
};

TEST_F(SpecialProjectileTest, AnEnemyAxeWearsTheEnemyLookAndFacesThePlayer) {
    Axe& mine = Launch<Axe>(content::kThrownAxeTemplate, false);
    Axe& theirs = Launch<Axe>(content::kThrownAxeTemplate, true);
    // Guards the index 1 used below: the second slot is the one that carries the enemy material.
    ASSERT_GE(theirs.renderer->sharedMaterials().size(), 2u);
    EXPECT_EQ(theirs.renderer->sharedMaterials()[1], theirs.enemyMat);
    EXPECT_NE(mine.renderer->sharedMaterials()[1], mine.enemyMat);
    EXPECT_NEAR(std::abs(theirs.transform().up().x) + std::abs(theirs.transform().forward().z), 2, 1) << "turned about up";
    EXPECT_NEAR(theirs.transform().forward().z, -mine.transform().forward().z, 1e-3f);
    // It spins by its speed, whatever its velocity.
    const float before = mine.transform().eulerAngles().z;
    world().Step(flow_testing::kFrame);
    // The spin lowers the z angle, so this is positive unless the angle wraps: from 5 to 355 gives
    // -350, and adding 360 makes it the true 10 degrees.
    float turned = before - mine.transform().eulerAngles().z;
    if (turned < 0) turned += 360;
    EXPECT_NEAR(turned, mine.rotateSpeed * flow_testing::kFrame, 1);
}

TEST_F(SpecialProjectileTest, AnAxeStrikingAWallDropsThenShrinksAndATriggerHitSticks) {
    Axe& axe = Launch<Axe>(content::kThrownAxeTemplate, false, {10, 0}, {0, 12, 30});
    Wall({2, 10, 30});
    ASSERT_TRUE(Run([&] { return ends > 0; }, 2));
    EXPECT_TRUE(axe.hitByCollider);
    EXPECT_FALSE(axe.rb->isKinematic()) << "it drops";
    const float y = axe.transform().position().y;
    // At 1.5 s the axe must have dropped by more than 1 but still be full size; by 2.7 s it has
    // shrunk and been switched off.
    world().StepSeconds(1.5f);
    EXPECT_LT(axe.transform().position().y, y - 1);
    EXPECT_FLOAT_EQ(axe.transform().localScale().x, 1);
    world().StepSeconds(1.2f);
    EXPECT_FALSE(axe.gameObject().activeSelf()) << "shrunk away";
    // Neither the fall nor the shrinking may raise OnEnd again.
    EXPECT_EQ(ends, 1);

    // Thrown without force at z 36, outside the wall's depth, so nothing but the call below can
    // touch it.
    Axe& stuck = Launch<Axe>(content::kThrownAxeTemplate, false, {0, 0}, {0, 6, 36});
    platform::GameObject& trigger = world().CreateObject("Target");
    trigger.AddComponent<platform::BoxCollider>();
    // Called directly, without physics. This is the touch path, which leaves hitByCollider false,
    // in contrast to the collision with the wall above.
    stuck.OnTouch(*trigger.GetComponent<platform::Collider>());
    EXPECT_FALSE(stuck.hitByCollider);
    EXPECT_TRUE(stuck.rb->isKinematic()) << "stuck";
    EXPECT_FALSE(stuck.solidCollider->enabled());
    EXPECT_TRUE(stuck.collider->enabled()) << "keeps its trigger";
}

// An axe dropped by the wall it struck takes its empty holder with it: 120
// volleys, as many as a long level's enemy throws, leave no holder behind.
TEST_F(SpecialProjectileTest, AxesStruckDownByAWallLeaveNoHolders) {
    Wall({2, 10, 30});
    // Finds holders by name across the world's objects, so one left behind by any earlier volley
    // is counted as well.
    const auto holders = [&] {
        int n = 0;
        world().ForEachObject([&](platform::GameObject& o) { n += o.name == Keldrath_Game::Gameplay::Arrow::HolderName; }, true);
        return n;
    };
    for (int volley = 0; volley < 120; ++volley) {
        // `ends` already holds the earlier volleys, so each one waits for it to rise above its own
        // starting value.
        const int before = ends;
        Axe& axe = Launch<Axe>(content::kThrownAxeTemplate, false, {10, 0}, {0, 12, 30});
        ASSERT_TRUE(Run([&] { return ends > before; }, 2)) << volley;
        // Makes sure the axe really ended on the wall; another kind of ending would not test this
        // case.
        ASSERT_TRUE(axe.hitByCollider) << volley;
    }
    // Counted right after the last strike, while the latest axes are still falling or shrinking:
    // the holder has to go at the strike, not when its axe disappears.
    EXPECT_EQ(holders(), 0);
    world().StepSeconds(3);
    EXPECT_EQ(holders(), 0);
}

TEST_F(SpecialProjectileTest, AnAxeOffTheShieldFliesBackAndEndsTheVolleyOnce) {
    Axe& axe = Launch<Axe>(content::kThrownAxeTemplate, false, {10, 0}, {0, 12, 30});
    // Saved before the throw, because the shield turns the sign of the speed around.
    const float speed = axe.rotateSpeed;
    Wall({2, 10, 30}, true);
    // The end is reported at the shield, although the axe flies on afterwards.
    ASSERT_TRUE(Run([&] { return ends > 0; }, 2));
    EXPECT_TRUE(axe.actived) << "flying again";
    EXPECT_EQ(axe.rotateSpeed, -speed);
    // With both colliders off the axe can hit nothing on its way back, so no second hit can end
    // the volley again.
    EXPECT_FALSE(axe.collider->enabled());
    EXPECT_FALSE(axe.solidCollider->enabled());
    EXPECT_LT(axe.rb->velocity().x, 0) << "back toward where it came from";
    world().StepSeconds(3);
    EXPECT_EQ(ends, 1);
}

TEST_F(SpecialProjectileTest, TheSwarmHasABeePerProjectileAndBurstsOnce) {
    Arrowman& thrower = *PlayerMans().Arrowmans.front();
    // Set before the launch, as the swarm takes its number of bees from the thrower.
    thrower.GetData()->arrowsCount = 3;
    BeeArrow& bee = Launch<BeeArrow>(content::kBeeArrowTemplate, false, {6, 4});
    platform::ParticleSystem& swarm = *bee.arrowArroundParticles;
    platform::ParticleSystem& burst = *bee.subEmmiter;
    EXPECT_TRUE(swarm.gameObject().activeSelf());
    world().Step(flow_testing::kFrame);
    // Compared with GetArrows() and with the plain 3, so a wrong count in the getter can't hide a
    // wrong swarm.
    EXPECT_EQ(swarm.particleCount(), thrower.GetData()->GetArrows());
    EXPECT_EQ(swarm.particleCount(), 3);
    EXPECT_FALSE(burst.gameObject().activeSelf());
    ASSERT_TRUE(Run([&] { return ends > 0; }, 5));
    EXPECT_TRUE(burst.gameObject().activeSelf());
    // Three live bees give three burst particles; a burst fired twice would give six.
    EXPECT_EQ(burst.particleCount(), 3) << "one burst per live bee, fired once";
    EXPECT_EQ(swarm.particleCount(), 0);
}

TEST_F(SpecialProjectileTest, AStoneWithoutATowerColliderLogsAndKeepsItsTrail) {
    struct Case {
        const char* name;
        bool tower;
        bool collider;
        bool trail;
        platform::LogLevel logged;  // Info: nothing logged
    };
    // Without a tower the stone logs a warning, with a tower that lacks a collider an error, and
    // in both cases it keeps its trail. Only a tower with a collider turns the trail off and logs
    // nothing.
    for (const Case& c : {Case{"no skins", false, false, true, platform::LogLevel::Warning},
                          Case{"a tower without a collider", true, false, true, platform::LogLevel::Error},
                          Case{"a tower with one", true, true, false, platform::LogLevel::Info}}) {
        SCOPED_TRACE(c.name);
        platform::GameObject& tower = world().CreateObject("Tower");
        if (c.collider) world().CreateObject("TowerModel", &tower.transform()).AddComponent<platform::BoxCollider>();
        // Must be set before the launch, when the stone looks for the tower. The lambda refers to
        // this case's tower, so it is of use only while that tower exists.
        StoneArrow::PlayerTower = [&tower, c]() -> platform::Transform* { return c.tower ? &tower.transform() : nullptr; };
        // Cleared just before the launch, so only messages from the stone's own start are counted.
        world().log().Clear();
        StoneArrow& stone = Launch<StoneArrow>(content::kStoneTemplate, true);
        EXPECT_EQ(stone.trail->enabled(), c.trail);
        // Exactly one message at the expected level and none at the other; for Info both counts
        // must be zero.
        for (platform::LogLevel level : {platform::LogLevel::Warning, platform::LogLevel::Error})
            EXPECT_EQ(world().log().Count(level), level == c.logged ? 1 : 0) << static_cast<int>(level);
        EXPECT_EQ(world().log().Contains("Tower Collider Not Found"), c.logged != platform::LogLevel::Info);
        if (c.collider) {
            // Collisions between this pair are switched off, so the stone can pass through the
            // tower's collider.
            EXPECT_TRUE(platform::Physics::GetIgnoreCollision(*stone.collider, *tower.GetComponentInChildren<platform::Collider>()));
        }
        world().Destroy(tower);
        world().Destroy(stone.gameObject());
    }
    // The hook is static and outlives the test; left set, it would still refer to a tower that has
    // been destroyed.
    StoneArrow::PlayerTower = nullptr;
}

TEST_F(SpecialProjectileTest, TheStonePropShowsOnTheThrowClip) {
    platform::GameObject& unit = world().Instantiate(*world().templates().Find(content::kStoneThrower),
                                                     &EnemyMans().BaseGroup()->transform());
    unit.transform().SetLocalPosition({4, 1, 0});
    auto* man = unit.GetComponent<Arrowman>();
    man->Init();
    EnemyMans().AddMan(man);
    auto* prop = unit.GetComponentInChildren<StoneAnim>();
    ASSERT_NE(prop, nullptr);
    // Read before the first step, because the prop then hides the stone by scaling it to zero and
    // keeps this size in startScale.
    const platform::Vector3 authored = prop->stone->localScale();
    world().Step(flow_testing::kFrame);
    EXPECT_EQ(prop->stone->localScale(), platform::Vector3::Zero());
    EXPECT_EQ(prop->startScale, authored);
    // The clip plays once per aim of the side: never while it only stands.
    world().StepSeconds(3);
    EXPECT_EQ(prop->stone->localScale(), platform::Vector3::Zero()) << "no throw, no stone";
    // Starts the clip. Counted from here, the stone is still hidden at 0.05 s, full size at 0.4 s,
    // shrinking at 1.2 s and as good as gone at 1.6 s.
    EnemyMans().OnStartAim.Raise();
    world().StepSeconds(0.05f);
    EXPECT_EQ(prop->stone->localScale(), platform::Vector3::Zero());
    world().StepSeconds(0.35f);
    EXPECT_NEAR(prop->stone->localScale().x, authored.x, 0.01f) << "up with the hand";
    world().StepSeconds(0.8f);
    EXPECT_GT(prop->stone->localScale().x, 0.01f) << "shrinking as it leaves";
    world().StepSeconds(0.4f);
    EXPECT_LT(prop->stone->localScale().x, 0.01f);
    // Long enough for the clip to come round again if it looped, which would bring the stone back.
    world().StepSeconds(3);
    EXPECT_LT(prop->stone->localScale().x, 0.01f) << "once per aim";
    // The clip's events reach it by name.
    EXPECT_TRUE(prop->HandleMessage("ScaleUp"));
    // No aim was raised this time, so the growth comes from the message alone.
    world().StepSeconds(0.3f);
    EXPECT_NEAR(prop->stone->localScale().x, authored.x, 0.01f);
}

}  // namespace
