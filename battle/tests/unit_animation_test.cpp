// Unit poses and small effects: the aim clamp, the shield by turn, bomb sizes
// by level, a standstill (time scale 0) and the camera shake's layers.
#include <gtest/gtest.h>

#include <vector>

#include "battle/effects/camera_shake.h"
#include "battle/tests/battle_fixture.h"
#include "battle/units/health_bar.h"
#include "battle/units/man_animation.h"
#include "framework/camera/camera_follow.h"
#include "platform/animation/animator.h"
#include "platform/core/routine_scheduler.h"
#include "platform/physics/rigidbody.h"
#include "platform/tween/tweens.h"

namespace {

using namespace battle_testing;
using Keldrath_Game::CameraShake;
using Keldrath_Game::ManAnimation;
using Template::CameraFollow;

// Drives units of a started battle through poses, layers, damage and death, and checks what the
// animator, the tweens and the unit lists show afterwards. Tests change fields or raise events by
// hand, step the world so that eased values can settle, and then compare. The camera shake test
// needs no battle and runs in a world of its own.
class UnitAnimationTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        StartBattle();
    }
    static ManAnimation& Anim(Arrowman& m) { return *m.manAnimations.get(); }
};

TEST_F(UnitAnimationTest, AimAngleEasesTowardItsClampedTarget) {
    Arrowman& foe = *EnemyMans().Arrowmans.front();
    ManAnimation& anim = Anim(foe);
    struct Case {
        platform::Vector2 force;  // aim target: atan2(x, y) - 90
        float limit;
    };
    // Both targets lie outside the limits. The force (-1, 0.5) gives about -63.4 - 90 = -153.4,
    // which is held at -80; (0.5, -1) gives about 153.4 - 90 = 63.4, held at 60. The second case
    // starts from the pose the first one left, so the angle also has to cross the whole range.
    for (const Case& c : std::vector<Case>{{{-1, 0.5f}, -80}, {{0.5f, -1}, 60}}) {
        foe.GetMans()->GetBastion()->currentForce = c.force;
        anim.SetIsAnim(true);
        world().StepSeconds(3);
        EXPECT_NEAR(anim.angle, c.limit, 0.5f);
    }
}

TEST_F(UnitAnimationTest, FrozenUnitKeepsItsPose) {
    Arrowman& foe = *EnemyMans().Arrowmans.front();
    ManAnimation& anim = Anim(foe);
    foe.GetMans()->GetBastion()->currentForce = {-1, 0.5f};
    anim.SetIsAnim(true);
    world().StepSeconds(0.3f);
    foe.AddEffect(Arrowman::Effects::Freezed);
    // The angle is taken after the freeze and compared exactly, so even a small drift during the
    // next second fails the test.
    const float held = anim.angle;
    world().StepSeconds(1);
    EXPECT_EQ(anim.angle, held);
}

TEST_F(UnitAnimationTest, ShieldRisesOnTheOtherSidesTurn) {
    Arrowman& mine = *PlayerMans().Arrowmans.front();
    ManAnimation& anim = Anim(mine);
    anim.haveShield = true;
    platform::Animator& animator = *mine.GetAnimator();
    auto& level = *GameManager::CurrentLevel.get();
    level.turn = Template::Managers::LevelManager::Turn::Enemy;
    // The turn is written straight into the level, so SetShield is called by hand after each
    // change to read it. Layer 3 then needs time to reach its new weight, hence the second of
    // stepping.
    anim.SetShield();
    world().StepSeconds(1);
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(3), 1);
    level.turn = Template::Managers::LevelManager::Turn::Player;
    anim.SetShield();
    world().StepSeconds(1);
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(3), 0);
}

TEST_F(UnitAnimationTest, BombsShrinkWithTheThrowersLevel) {
    Arrowman& man = *PlayerMans().Arrowmans.front();
    struct Case {
        int level;
        float scale;
    };
    // The factor grows with the level: 0.5 at level 2, about 0.77 at level 5 and the full size at
    // level 9.
    for (const Case& c : std::vector<Case>{{2, 0.5f}, {5, 1 / 1.3f}, {9, 1}}) {
        man.GetData()->level = c.level;
        man.GetData()->bombsCount = 1;
        Arrow* bomb = man.ThrowArrow({5, 5}, nullptr, false, 1);
        Arrow* arrow = man.ThrowArrow({5, 5}, nullptr, false, 0);
        // Sizes are read between the throw and the raised event, so the measured ratio is the work
        // of the event's listeners alone. The event's second argument is the bullet kind: 1 for
        // the bomb, which is scaled, and 0 for the arrow, which keeps its size.
        const float bombBefore = bomb->transform().localScale().x;
        const float arrowBefore = arrow->transform().localScale().x;
        PlayerMans().OnThrowBullet.Raise(bomb, 1);
        PlayerMans().OnThrowBullet.Raise(arrow, 0);
        EXPECT_NEAR(bomb->transform().localScale().x, bombBefore * c.scale, 1e-5f) << c.level;
        EXPECT_FLOAT_EQ(arrow->transform().localScale().x, arrowBefore);
    }
}

// At a standstill nothing divides by zero and a lowering layer still ends.
TEST_F(UnitAnimationTest, AStandstillEndsLayersAndKeepsSpeedsFinite) {
    Arrowman& man = *PlayerMans().Arrowmans.front();
    platform::Animator& animator = *man.GetAnimator();
    animator.SetLayerWeight(1, 1);
    world().time().timeScale = 0;
    Anim(man).Init();
    EXPECT_TRUE(std::isfinite(animator.speed));
    // The count is taken after Init, so routines that Init starts belong to the baseline and only
    // those left over from SetAim and StopTransition could exceed it.
    const auto routines = world().routines().Count();
    Anim(man).SetAim(false);
    man.StopTransition(2);
    // Frames pass here while scaled time stands still. A fade that advanced by scaled time alone
    // would leave layer 1 at weight 1 and its routine running.
    world().StepFrames(30);
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(1), 0);
    EXPECT_LE(world().routines().Count(), routines);
    world().time().timeScale = 1;
}

// A bar whose time ran out shrinks once, not with a fresh tween every frame,
// and comes back on the next hit.
TEST_F(UnitAnimationTest, AHiddenHealthBarShrinksOnce) {
    Arrowman& foe = *EnemyMans().Arrowmans.front();
    foe.GetData()->health = 10;
    foe.GetData()->startHealth = 10;
    platform::GameObject& barRoot = world().CreateObject("HealthBar", &foe.transform());
    // The bar is set up while its object is inactive, so the two flags are already false when it
    // is switched on, and Init is then called explicitly.
    barRoot.SetActive(false);
    auto* bar = barRoot.AddComponent<Game::Enemy::HealthBar>();
    bar->autoInit = false;
    bar->hideOnStart = false;
    bar->hideTime = 0.5f;
    barRoot.SetActive(true);
    bar->Init();
    foe.GetData()->TakeDamage(1, false);
    world().StepSeconds(0.65f);  // the bar's time ran out: its shrink runs
    const int running = platform::Tweens::Current().ActiveCount();
    world().StepFrames(10);
    // The bound is an upper one because tweens may finish during the ten frames; a new tween each
    // frame would push the count above it.
    EXPECT_LE(platform::Tweens::Current().ActiveCount(), running);
    world().StepSeconds(1);
    EXPECT_NEAR(barRoot.transform().localScale().x, 0, 1e-4f);
    foe.GetData()->TakeDamage(1, false);
    world().StepSeconds(0.6f);
    EXPECT_GT(barRoot.transform().localScale().x, 0.5f);
}

TEST_F(UnitAnimationTest, ALostFloorKillsItsArchersOnce) {
    auto& foes = EnemyMans().Arrowmans;
    ASSERT_FALSE(foes.empty());
    // The copy is needed because foes is the side's live list, which empties as the archers die;
    // the checks after the deaths walk the copy.
    std::vector<platform::Ref<Arrowman>> all(foes.begin(), foes.end());
    for (auto& m : all) ASSERT_TRUE(m->floor) << m->gameObject().name;
    int deaths = 0;
    for (auto& m : all) m->OnAfterDeath.Add([&] { ++deaths; });
    // Releasing the first archer's floor alone has to bring down the whole side.
    all.front()->floor->SetIsKinematic(false);
    world().StepFrames(3);
    EXPECT_EQ(deaths, static_cast<int>(all.size()));
    for (auto& m : all) {
        EXPECT_TRUE(m->IsDead());
        EXPECT_FALSE(m->enabled());
    }
    EXPECT_TRUE(foes.empty());
    // The extra frames would raise the count if the lost floor were handled again for archers
    // already dead.
    world().StepFrames(3);
    EXPECT_EQ(deaths, static_cast<int>(all.size()));
}

// The winning side's living archers raise their dance layer; a fallen one does not.
TEST_F(UnitAnimationTest, TheWinningSideDances) {
    auto& foes = EnemyMans().Arrowmans;
    ASSERT_GE(foes.size(), 2u);
    // The reference is copied before Death, which takes the archer out of the list. The dancers
    // are collected after it, so they are the living ones, and the size check above makes sure at
    // least one remains.
    const platform::Ref<Arrowman> fallen = foes.back();
    fallen->Death({0, -1});
    const std::vector<platform::Ref<Arrowman>> dancers(foes.begin(), foes.end());
    for (const auto& m : dancers) ASSERT_FLOAT_EQ(m->GetAnimator()->GetLayerWeight(5), 0);
    Bastion::EnemySide()->PlayDance();
    world().StepSeconds(0.5f);
    for (const auto& m : dancers) EXPECT_FLOAT_EQ(m->GetAnimator()->GetLayerWeight(5), 1) << m->gameObject().name;
    EXPECT_FLOAT_EQ(fallen->GetAnimator()->GetLayerWeight(5), 0);
}

// A neutral unit's activity stops on each change of its side's nature, and
// the unit leaves the side's event when it goes.
TEST_F(UnitAnimationTest, ANeutralActivityStopsWhenTheSideChangesAndLeavesWithTheUnit) {
    Arrowman& foe = *EnemyMans().Arrowmans.front();
    auto& side = static_cast<Enemy_Bastion&>(*EnemyMans().GetBastion());
    // The number of listeners is taken before the component exists, so the last check can tell
    // whether its own subscription went away with it.
    const std::size_t listeners = side.OnChangeNatural.Count();
    auto* idle = foe.gameObject().AddComponent<Keldrath_Game::Gameplay::NeutralManAnimations>();
    idle->anim = Keldrath_Game::Gameplay::NeutralManAnimations::Anims::Talk1;
    world().StepFrames(1);
    platform::Animator& animator = *foe.GetAnimator();
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(7), 1);
    for (int change = 0; change < 2; ++change) {
        // The weight is put back by hand because the first raise leaves it at 0; without this the
        // second pass would succeed even if the component had stopped listening.
        animator.SetLayerWeight(7, 1);
        side.OnChangeNatural.Raise();
        EXPECT_FLOAT_EQ(animator.GetLayerWeight(7), 0) << change;
    }
    world().Destroy(idle);
    world().StepFrames(1);
    EXPECT_EQ(side.OnChangeNatural.Count(), listeners);
}

TEST(CameraShakeLayers, AWeakerShakeNeverInterruptsAStrongerOne) {
    platform::World w;
    auto* shake = w.CreateObject("View").AddComponent<CameraShake>();
    CameraShake::Shake({2, 0.5f, 1});
    EXPECT_EQ(shake->currentShakeLayer, 2);
    CameraShake::Shake({1, 0.5f, 1});
    // The request on layer 1 is dropped while layer 2 is still shaking, so the current layer stays
    // 2.
    EXPECT_EQ(shake->currentShakeLayer, 2);
    w.StepSeconds(0.3f);
    CameraShake::Shake({2, 0.5f, 1});  // equal layer restarts from the origin
    EXPECT_EQ(shake->transform().localPosition(), platform::Vector3::Zero());
    w.StepSeconds(0.7f);
    // A finished shake sets the layer back to 0, which lets the next shake on layer 0 start, since
    // an equal layer is accepted.
    EXPECT_EQ(shake->currentShakeLayer, 0);
    CameraShake::Shake({0, 0.2f, 1});
    EXPECT_TRUE(platform::Tweens::Current().IsTweening(&shake->transform()));
}

}  // namespace
