// Dragons: the travelling wave along the chain, its stops, the head's flinch
// and hiding, and the one blast of a falling dragon.
#include <cmath>
#include <vector>

#include "battle/tests/battle_fixture.h"
#include "battle/tests/test_bomb.h"
#include "battle/units/dragon_animations.h"
#include "battle/units/dragon_exploder.h"
#include "battle/units/dragon_head_anims.h"
#include "content/templates/special_units.h"
#include "framework/camera/camera_follow.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collision.h"

namespace {

using namespace battle_testing;
using Dragon::DragonAnimations;
using Dragon::DragonExploder;
using Dragon::DragonHeadAnims;

// Runs three dragon components inside a started battle: the wave that moves a chain of bones, the
// head that answers to aim, damage and death, and the body that explodes on contact. Chain builds
// a bare wave and returns it before Init, so a test starts it when ready; the head tests take the
// whole dragon from its template, where the unit's Init also binds the head. The blast test calls
// the collision handler itself, without physics.
class DragonTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        StartBattle();
    }
    // A chain of `n` bones under a unit of the enemy's side.
    DragonAnimations& Chain(int n, Arrowman* unit = nullptr) {
        platform::GameObject& o = unit ? unit->gameObject() : world().CreateObject("Carpet");
        auto* wave = o.AddComponent<DragonAnimations>();
        // maxY is the height reached each way, so the swing runs from -2 to 2; with speed 1 the
        // phase grows by the frame time, which the checks on sinus rely on.
        wave->maxY = 2;
        wave->frequancy = 1;
        wave->speed = 1;
        for (int i = 0; i < n; ++i) {
            platform::GameObject& bone = world().CreateObject("Bone", &o.transform());
            bone.transform().SetLocalPosition({static_cast<float>(i), 0, 0});
            wave->bones.emplace_back(&bone.transform());
        }
        return *wave;
    }
};

TEST_F(DragonTest, TheChainSwingsInAPhaseSpreadWave) {
    DragonAnimations& wave = Chain(4);
    wave.Init();
    ASSERT_EQ(wave.taleBones.size(), 4u);
    // Phases as built, before the first frame advances them.
    const float step = flow_testing::kFrame;
    // Neighbours in this chain of four start 0.25 apart. The tolerance covers 0 to two frames of
    // advance, whether or not a frame has already been added.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(wave.taleBones[i].sinus, 0.25f * static_cast<float>(i) + step, step + 1e-4f);
    float low = 0, high = 0;
    for (int f = 0; f < 600; ++f) {
        world().Step(step);
        for (const auto& part : wave.taleBones) {
            const float y = part.Bone()->localPosition().y;
            low = std::min(low, y);
            high = std::max(high, y);
        }
    }
    EXPECT_NEAR(low, -2, 0.05f);
    EXPECT_NEAR(high, 2, 0.05f);
    // A rider follows the height of the part under him.
    platform::GameObject& rider = world().CreateObject("Rider", &wave.transform());
    // The height of 5 is replaced by that of the bone while x is kept, so the rider can sit off
    // the chain's line.
    rider.transform().SetLocalPosition({2, 5, 1});
    wave.AddPart({&rider.transform(), wave.bones[2].get()});
    world().Step(step);
    EXPECT_NEAR(rider.transform().localPosition().y, wave.bones[2]->localPosition().y, 1e-4f);
    EXPECT_FLOAT_EQ(rider.transform().localPosition().x, 2);

    wave.StopAnimCoroutine();
    const float held = wave.taleBones[1].sinus;
    world().StepSeconds(0.5f);
    EXPECT_EQ(wave.taleBones[1].sinus, held) << "stopped for the boss";
}

TEST_F(DragonTest, AFrozenDragonStandsStillAndADeadOneStopsForGood) {
    Arrowman& unit = *EnemyMans().Arrowmans.front();
    DragonAnimations& wave = Chain(3, &unit);
    wave.Init();
    EXPECT_EQ(wave.man.get(), &unit);
    world().StepSeconds(0.3f);
    unit.AddEffect(Arrowman::Effects::Freezed);
    world().Step(flow_testing::kFrame);
    const float phase = wave.taleBones[0].sinus;
    const platform::Vector3 pose = wave.bones[0]->localPosition();
    world().StepSeconds(0.5f);
    EXPECT_EQ(wave.taleBones[0].sinus, phase);
    EXPECT_EQ(wave.bones[0]->localPosition(), pose);
    unit.RemoveEffect(Arrowman::Effects::Freezed);
    world().Step(flow_testing::kFrame);
    // The phase goes on by one frame, not by the half second spent frozen, so the chain does not
    // jump.
    EXPECT_NEAR(wave.taleBones[0].sinus, phase + flow_testing::kFrame, 1e-4f) << "on from the same phase";
    unit.Death({0, 0});
    world().Step(flow_testing::kFrame);
    const float last = wave.taleBones[0].sinus;
    // Reviving tells a death from a freeze: the unit lives again, yet the phase does not move.
    unit.Revive();
    world().StepSeconds(0.3f);
    EXPECT_EQ(wave.taleBones[0].sinus, last) << "a dead unit's wave ends";
}

TEST_F(DragonTest, TheHeadShootsFlinchesOnceAndHidesAfterTheDeath) {
    platform::GameObject& o = world().Instantiate(*world().templates().Find(content::kDragonArcher),
                                                  &EnemyMans().BaseGroup()->transform());
    o.transform().SetLocalPosition({4, 1, 0});
    auto* man = o.GetComponent<Arrowman>();
    // The head gets no call of its own here; its man is set through the unit's Init, so this must
    // come before the checks below.
    man->Init();
    EnemyMans().AddMan(man);
    auto* head = o.GetComponent<DragonHeadAnims>();
    ASSERT_NE(head, nullptr);
    ASSERT_TRUE(head->man) << "its Init is bound to the unit's";
    platform::Animator& a = *head->headAnimator;
    EnemyMans().OnStartAim.Raise();
    EXPECT_TRUE(a.GetBool(DragonHeadAnims::kIsShoot));
    EnemyMans().OnShootStart.Raise();
    EXPECT_FALSE(a.GetBool(DragonHeadAnims::kIsShoot));

    man->GetData()->TakeDamage(0.1f, false);
    EXPECT_TRUE(a.GetBool(DragonHeadAnims::kDamage));
    // Kept to show that the second hit starts no new tween.
    const platform::TweenHandle shake = head->shakeTween;
    // The trigger is cleared by hand, so if the second hit, 0.1 s into the shake, set it again, it
    // would show.
    a.ResetTrigger(DragonHeadAnims::kDamage);
    world().StepSeconds(0.1f);
    man->GetData()->TakeDamage(0.1f, false);
    EXPECT_FALSE(a.GetBool(DragonHeadAnims::kDamage)) << "no second trigger during the shake";
    EXPECT_TRUE(head->shakeTween == shake);
    world().StepSeconds(0.2f);
    EXPECT_FALSE(head->shakeTween.IsActive());

    // Alive: the player's turn hides nothing.
    GameManager::CurrentLevel->OnPlayerTurn.Raise();
    EXPECT_FALSE(head->waitForHide);
    man->Death({0, 0});
    auto* camera = Template::CameraFollow::Instance.get();
    ASSERT_NE(camera, nullptr);
    // The player's turn after a death asks for the hiding, but the head stays while the camera is
    // in Arrow mode; waitForHide holds the request until the view returns to the player.
    camera->SetMode(Template::CameraFollow::CameraMode::Arrow, true);
    GameManager::CurrentLevel->OnPlayerTurn.Raise();
    EXPECT_TRUE(head->waitForHide);
    world().StepSeconds(0.2f);
    EXPECT_TRUE(a.gameObject().activeSelf()) << "waits for the player's view";
    camera->SetMode(Template::CameraFollow::CameraMode::Player, true);
    world().StepSeconds(0.1f);
    EXPECT_FALSE(a.gameObject().activeSelf());
}

TEST_F(DragonTest, ADeadDragonWithAHiddenHeadKeepsItsListener) {
    platform::GameObject& o = world().Instantiate(*world().templates().Find(content::kDragonArcher),
                                                  &EnemyMans().BaseGroup()->transform());
    auto* man = o.GetComponent<Arrowman>();
    man->Init();
    auto* head = o.GetComponent<DragonHeadAnims>();
    // There is nothing left to hide, so the turn must not start a wait, and it does not drop the
    // listener either; that goes when the dragon is destroyed.
    head->headAnimator->gameObject().SetActive(false);
    man->Death({0, 0});
    auto& turns = GameManager::CurrentLevel->OnPlayerTurn;
    const std::size_t listeners = turns.Count();
    turns.Raise();
    EXPECT_FALSE(head->waitForHide);
    EXPECT_EQ(turns.Count(), listeners);
    world().Destroy(o);
    world().Step(flow_testing::kFrame);
    EXPECT_EQ(turns.Count(), listeners - 1) << "gone with the dragon";
}

TEST_F(DragonTest, TheBodyBlowsUpOnceOnItsFirstForeignContact) {
    platform::GameObject& o = world().CreateObject("DragonBody");
    auto* exploder = o.AddComponent<DragonExploder>();
    auto* bomb = o.AddComponent<TestBomb>();
    exploder->explosion = bomb;
    platform::GameObject& fire = world().CreateObject("Fire");
    // Off at first, so that being active at the end shows the blast switched it on.
    fire.SetActive(false);
    exploder->explosionParticles = &fire;
    auto* tail = world().CreateObject("Tail", &o.transform()).AddComponent<platform::BoxCollider>();
    exploder->tailChain.emplace_back(tail);
    // A real arrow from an archer, so its collider is one the exploder can tell from a foreign
    // one.
    Arrow* arrow = PlayerMans().Arrowmans.front()->ThrowArrow({0, 0}, nullptr, false, 0);
    auto* ground = world().CreateObject("Rock").AddComponent<platform::BoxCollider>();
    struct Case {
        platform::Collider* other;
        int explosions;
    };
    // The counts add up and the order matters: the dragon's own tail and the arrow must not use up
    // the one blast, the rock sets it off, and the second touch of the rock adds nothing.
    for (const Case& c : {Case{tail, 0}, Case{arrow->collider.get(), 0}, Case{ground, 1}, Case{ground, 1}}) {
        platform::Collision touch;
        touch.collider = c.other;
        exploder->OnCollisionEnter(touch);
        EXPECT_EQ(bomb->explosions, c.explosions);
    }
    EXPECT_TRUE(fire.activeSelf());
    EXPECT_TRUE(exploder->isExploded);
}

}  // namespace
