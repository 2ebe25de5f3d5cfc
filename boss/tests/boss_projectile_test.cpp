// A projectile's flight and landing, on hand-made objects: what each layer it
// meets does to it and how long until it is back in its pool, the landing of
// one that meets nothing, the reused ring axe, the hit point of a missed ray,
// and whether a boss counts as behind.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "boss/boss_gameplay_arrow.h"
#include "boss/boss_gameplay_arrow_torus_axe.h"
#include "boss/boss_gameplay_boss.h"
#include "boss/boss_gameplay_boss_bone.h"
#include "boss/boss_gameplay_char_interface.h"
#include "boss/boss_gameplay_manager.h"
#include "framework/tests/logged_world_test.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"

namespace {

using M = BossGameplay_Manager;
using State = BossGameplay_Arrow::State;

// An owner that records what its projectiles tell it.
class RecordingOwner final : public platform::Component, public BossGameplay_CharInterface {
public:
    // One layer for each reported landing, in order, so the size also shows a landing reported
    // twice.
    std::vector<int> landings;
    // Empty until a boss is hit, which keeps a missing report apart from a hit at the origin.
    std::optional<platform::Vector3> hitPoint;
    bool sawBossBehind = false;
    int ballHits = 0;
    float shootForce = 50;

    void StartAimEvent() override {}
    void AimReadyEvent() override {}
    float GetShootForce() override { return shootForce; }
    float GetArrowDownForce() override { return 0; }
    platform::Vector3 GetCharPosition() override { return transform().position(); }
    float GetArrowScaleAffector() override { return 0; }
    void OnArrowFlyAffector(platform::Transform&, platform::Rigidbody&, platform::Collider&, bool bossIsBehind,
                            BossGameplay_Arrow&) override {
        // Once true it stays true over the calls that follow, so a test that flies several
        // projectiles has to reset it itself.
        sawBossBehind = sawBossBehind || bossIsBehind;
    }
    void OnArrowTriggeredAction(int layer, BossGameplay_Arrow&) override { landings.push_back(layer); }
    void OnBossHit(BossGameplay_Boss&, BossGameplay_Arrow&, platform::Transform&, platform::Collider&,
                   platform::Vector3, platform::Vector3 point) override {
        hitPoint = point;
    }
    void OnDragonBallHit(platform::Component&) override { ++ballHits; }
    int GetLevel() override { return 1; }
    const std::vector<platform::Gradient>* GetTrailGradients() override { return nullptr; }
    platform::Component& OwnerComponent() override { return *this; }
};

// Holds one manager, one owner and one bow for all the projectiles of a test. What the owner
// records therefore carries over from one case to the next unless it is cleared.
class BossProjectileTest : public Keldrath_Game::testing::LoggedWorldTest {
protected:
    void SetUp() override {
        LoggedWorldTest::SetUp();
        manager = world().CreateObject("BossManager").AddComponent<M>();
        owner = world().CreateObject("Owner").AddComponent<RecordingOwner>();
        bow = &world().CreateObject("Bow").transform();
        nock = &world().CreateObject("Nock").transform();
        // As a child the nock follows the bow, so Shoot has to place and turn the bow alone.
        nock->SetParent(bow, false);
    }
    // A projectile as the templates make it: a body held kinematic, its
    // trigger off until it is shot.
    template <class T = BossGameplay_Arrow>
    T& MakeArrow(bool gravity = false) {
        // The body and the trigger are put in by hand, before Initialize and ResetProjectile run
        // on the projectile. The reset leaves it as it would lie in its pool, ready for
        // SpawnInLongbow.
        platform::GameObject& o = world().CreateObject("Arrow");
        auto* body = o.AddComponent<platform::Rigidbody>();
        body->SetIsKinematic(true);
        body->SetUseGravity(gravity);
        auto* trigger = o.AddComponent<platform::BoxCollider>();
        trigger->SetSize({0.1f, 0.1f, 1});
        trigger->SetIsTrigger(true);
        trigger->SetEnabled(false);
        auto* arrow = o.AddComponent<T>();
        arrow->_rigidbody = body;
        arrow->_trigger = trigger;
        arrow->Initialize(*manager);
        arrow->ResetProjectile();
        return *arrow;
    }
    // Shot along +z from `from`.
    void Shoot(BossGameplay_Arrow& arrow, platform::Vector3 from, platform::Vector3 direction = {0, 0, 1}) {
        // The bow has to be in place before the projectile is put into it, since the flight starts
        // from there. Shoot comes last, on a projectile that already has its owner.
        bow->SetPosition(from);
        bow->SetRotation(platform::Quaternion::LookRotation(direction));
        arrow.SpawnInLongbow(*owner, *bow, *nock, false);
        arrow.Shoot(direction, false);
    }
    // The box keeps its default size, half a unit to each side of its centre. The tests mostly
    // pass it to OnTriggerEnter themselves instead of waiting for the flight to reach it.
    platform::BoxCollider& Target(int layer, platform::Vector3 at) {
        platform::GameObject& o = world().CreateObject("Target");
        o.layer = layer;
        o.transform().SetPosition(at);
        auto* box = o.AddComponent<platform::BoxCollider>();
        box->SetIsTrigger(true);
        return *box;
    }
    // The boss is not entered in the manager's list; a test that needs it there adds it.
    BossGameplay_Boss& Boss(platform::Vector3 at) {
        platform::GameObject& o = world().CreateObject("Boss");
        o.transform().SetPosition(at);
        auto* boss = o.AddComponent<BossGameplay_Boss>();
        boss->Initialize(*manager);
        return *boss;
    }
    platform::BoxCollider& Bone(platform::Vector3 at) {
        platform::BoxCollider& box = Target(M::LAYER_RAGDOLL, at);
        // The boss stands 5 units behind its bone, so a hit point taken from the boss would differ
        // from one taken from the bone.
        box.gameObject().AddComponent<BossGameplay_BossBone>()->_bossGameplayBoss = &Boss(at + platform::Vector3{0, 0, 5});
        return box;
    }

    M* manager = nullptr;
    RecordingOwner* owner = nullptr;
    platform::Transform* bow = nullptr;
    platform::Transform* nock = nullptr;
};

// The tower part at (1, 0, 1) is about 1.41 from the shot's start, inside the 2 units in which the
// projectile passes through its own tower; the one at distance 3 stops it. Layer −1 asks for a
// bone with a boss instead of a plain target.
TEST_F(BossProjectileTest, EachLayerItMeetsDecidesItsLandingAndHowLongItStays) {
    struct Case {
        const char* what;
        int layer;
        platform::Vector3 at;
        bool landed;        // reported to its owner
        float backInPool;   // game seconds; 0: at once, -1: still flying
    };
    const std::vector<Case> cases = {
        {"water", M::LAYER_WATER, {0, 0, 3}, true, 0},
        {"fire ball", M::LAYER_DRAGON_BALL, {0, 0, 3}, true, 0},
        {"tower part", M::LAYER_TOWERPARTS, {0, 0, 3}, true, 10},
        {"own tower, within 2", M::LAYER_TOWERPARTS, {1, 0, 1}, false, -1},
        {"ground", M::LAYER_GROUND, {0, 0, 3}, true, 10},
        {"bone", -1, {0, 0, 3}, true, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        owner->landings.clear();
        BossGameplay_Arrow& arrow = MakeArrow();
        platform::BoxCollider& met = c.layer < 0 ? Bone(c.at) : Target(c.layer, c.at);
        Shoot(arrow, {0, 0, 0});
        arrow.OnTriggerEnter(met);
        EXPECT_EQ(owner->landings.size(), c.landed ? 1u : 0u);
        if (c.backInPool < 0) {
            // Nothing has stopped this one, so it is reset by hand; otherwise it would fly on and
            // could report its landing during a later case.
            EXPECT_EQ(arrow._CurrentState, State::Flying);
            arrow.ResetProjectile();
        } else if (c.backInPool == 0) {
            EXPECT_EQ(arrow._CurrentState, State::Default);
            EXPECT_FALSE(arrow.IsActive());
        } else {
            // Looks half a second before the 10 s are over and, after the further second below,
            // half a second past them.
            world().StepSeconds(c.backInPool - 0.5f, 0.02f);
            EXPECT_EQ(arrow._CurrentState, State::Triggered) << "stays a while where it stuck";
            arrow.OnTriggerEnter(met);
            EXPECT_EQ(owner->landings.size(), 1u) << "a second contact is no landing";
            world().StepSeconds(1, 0.02f);
            EXPECT_EQ(arrow._CurrentState, State::Default);
        }
        // The next projectile is shot along the same line and must not meet this target.
        world().Destroy(met.gameObject());
    }
    // Not cleared between the cases, so it also shows that no other layer counts as a fire ball.
    EXPECT_EQ(owner->ballHits, 1);
}

TEST_F(BossProjectileTest, OneStuckInATowerPartThatHidesStillGoesBackToItsPool) {
    BossGameplay_Arrow& arrow = MakeArrow();
    platform::BoxCollider& part = Target(M::LAYER_TOWERPARTS, {0, 0, 3});
    Shoot(arrow, {0, 0, 0});
    arrow.OnTriggerEnter(part);
    // The rest of the test depends on this: as a child of the part, the projectile is hidden along
    // with it, and its way back to the pool must not stop for that.
    ASSERT_EQ(arrow.transform().parent(), &part.transform());
    part.gameObject().SetActive(false);
    world().StepSeconds(10.5f, 0.02f);
    EXPECT_EQ(arrow._CurrentState, State::Default);
}

// The owner hears of a landing even when nothing was hit, and exactly once, as the comparison with
// a list of one entry shows. Without that report, whoever waits for the landing would wait
// forever.
TEST_F(BossProjectileTest, OneThatMeetsNothingLandsOnNoLayerAndIsFreed) {
    struct Case {
        const char* what;
        platform::Vector3 direction;
        float seconds;
    };
    for (const Case& c : {Case{"falls off the world", {0, -1, 0}, 2}, Case{"flies too long", {0, 0, 1}, 9}}) {
        SCOPED_TRACE(c.what);
        owner->landings.clear();
        BossGameplay_Arrow& arrow = MakeArrow();
        Shoot(arrow, {0, 0, 0}, c.direction);
        world().StepSeconds(c.seconds, 0.02f);
        EXPECT_EQ(owner->landings, std::vector<int>{BossGameplay_Arrow::kNeutralLayer});
        EXPECT_EQ(arrow._CurrentState, State::Default);
        EXPECT_FALSE(arrow.IsActive());
    }
}

// Hitting the boss changes the axe's colliders and its gravity. Without the way back, its next
// flight would start with a solid ring that falls.
TEST_F(BossProjectileTest, AReusedRingAxeIsATriggerAgainWithTheTemplatesGravity) {
    auto& axe = MakeArrow<BossGameplay_Arrow_TorusAxe>(false);
    auto* torus = axe.gameObject().AddComponent<platform::BoxCollider>();
    torus->SetIsTrigger(true);
    torus->SetEnabled(false);
    axe._torusTrigger = torus;
    platform::BoxCollider& bone = Bone({0, 0, 3});
    Shoot(axe, {0, 0, 0});
    axe.OnTriggerEnter(bone);
    // These two stop the test if the hit changed nothing, since the checks after the reset would
    // then pass without proving anything.
    ASSERT_FALSE(torus->isTrigger()) << "it bounces off the boss";
    ASSERT_TRUE(axe._rigidbody->useGravity());
    world().StepSeconds(BossGameplay_Arrow_TorusAxe::kResetDelay + 0.5f, 0.02f);
    ASSERT_EQ(axe._CurrentState, State::Default);
    EXPECT_TRUE(axe._trigger->isTrigger());
    EXPECT_TRUE(torus->isTrigger());
    EXPECT_FALSE(torus->enabled());
    EXPECT_FALSE(axe._rigidbody->useGravity());
}

// The shot runs along z from x = 3 and the bone lies at x = 5, so a ray in the flight direction
// cannot reach it. The expected point is on the near face of the bone's box, 5 − 0.5 = 4.5, and
// the projectile is moved there.
TEST_F(BossProjectileTest, ARayThatMissesReportsThePointOfContactNotTheOrigin) {
    BossGameplay_Arrow& arrow = MakeArrow();
    platform::BoxCollider& bone = Bone({5, 0, 0});
    Shoot(arrow, {3, 0, 0});
    arrow.OnTriggerEnter(bone);
    ASSERT_TRUE(owner->hitPoint);
    EXPECT_NEAR(owner->hitPoint->x, 4.5f, 1e-3f);
    EXPECT_EQ(arrow.transform().position(), *owner->hitPoint);
}

// Two looks at one flight, after 0.05 s and after 0.55 s, with the boss at z = 5 between them. The
// round without a boss shows that a long flight alone does not set the flag.
TEST_F(BossProjectileTest, ABossIsBehindOnlyOnceTheFlightPassedIt) {
    for (bool withBoss : {false, true}) {
        SCOPED_TRACE(withBoss ? "a boss 5 ahead" : "no boss");
        owner->sawBossBehind = false;
        manager->_bossGameplayBosses.clear();
        if (withBoss) manager->_bossGameplayBosses.emplace_back(&Boss({0, 0, 5}));
        BossGameplay_Arrow& arrow = MakeArrow();
        Shoot(arrow, {0, 0, 0});
        world().StepSeconds(0.05f, 0.02f);
        EXPECT_FALSE(owner->sawBossBehind) << "still short of it";
        world().StepSeconds(0.5f, 0.02f);
        EXPECT_EQ(owner->sawBossBehind, withBoss);
        // Left flying, the first round's projectile would already be past the boss of the second
        // and would set the flag too early.
        arrow.ResetProjectile();
    }
}

// The getter already gives a pool, so the explicit call after it must keep that one. Counting the
// parent objects by name finds a second pool even if the getter still returned the first.
TEST_F(BossProjectileTest, TheEffectsPoolIsMadeOnce) {
    BossGameplay_ParticlesPoolSystem* first = &manager->GetParticlesPoolSystem();
    manager->CreateParticlesPool();
    EXPECT_EQ(&manager->GetParticlesPoolSystem(), first);
    int parents = 0;
    world().ForEachObject([&](platform::GameObject& o) { parents += o.name == "[ ParticlesPool ]"; }, true);
    EXPECT_EQ(parents, 1);
}

}  // namespace
