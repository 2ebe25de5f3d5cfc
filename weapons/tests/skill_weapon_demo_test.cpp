// The demo of a weapon's effect: the camera frames the enemy and looks at the
// effect's target, the player is held, and both come back when the fight goes
// on, also after the effect wiped out the enemy with a group still to come.
#include <gtest/gtest.h>

#include "battle/bastion/arrowmans_group.h"
#include "battle/bastion/bastion.h"
#include "battle/bastion/bastion_mans.h"
#include "battle/reinforce/group_reinforce_base.h"
#include "battle/units/arrowman.h"
#include "framework/camera/camera_follow.h"
#include "framework/tests/flow_fixture.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "weapons/skill_weapon.h"
#include "weapons/smooth_look_at.h"
#include "weapons/super_weapon_manager.h"

namespace {

using Keldrath_Game::Gameplay::Bastion;
using Keldrath_Game::Gameplay::BastionMans;
using Keldrath_Game::SuperWeapons::SkillWeapon;
using Keldrath_Game::SuperWeapons::SuperWeaponManager;
using Template::CameraFollow;

// Runs the demo code of SkillWeapon through a subclass that adds nothing, so the base behaviour is
// tested alone. SetUp brings a level into play, Start opens the demo, and the tests read its three
// signs: the manager's demo flag, the camera's follower and the lock on the player's side. A demo
// can end by StopDemo, by the loss of the enemy's last archer or by the effect's destruction, and
// the signs do not all go back in each case.
class TestEffect : public SkillWeapon {};

class SkillWeaponDemoTest : public flow_testing::FlowTest {
protected:
    // The order counts: CurrentLevel is there once the scene is loaded, the men are set up before
    // the stage becomes Game, and the nearest man is worked out last, when there are men to choose
    // from.
    void SetUp() override {
        FlowTest::SetUp();
        LoadLevelScene("Level 1");
        GameManager::CurrentLevel->InitMans();
        GameManager::Instance->GameStateChange(Stage::Game);
        world().Step(flow_testing::kFrame);
        enemy = Bastion::EnemySide()->GetMans();
        effect = world().CreateObject("Effect").AddComponent<TestEffect>();
        SuperWeaponManager::Instance->CalculateNearedMan();
    }
    void Start() { effect->StartDemo(effect->Center(enemy), {}); }
    // Ends because RemoveMan takes the man off the list the loop looks at. The frame afterwards
    // gives the demo its chance to notice the empty army.
    void WipeOut() {
        while (!enemy->Arrowmans.empty()) enemy->RemoveMan(enemy->Arrowmans.back().get());
        world().Step(flow_testing::kFrame);
    }
    [[nodiscard]] bool Demo() const { return SuperWeaponManager::Instance->IsDemo(); }
    [[nodiscard]] bool CameraFollows() const { return CameraFollow::Instance->enabled(); }
    [[nodiscard]] bool PlayerHeld() const { return Bastion::PlayerSide()->Locker(); }

    BastionMans* enemy = nullptr;
    TestEffect* effect = nullptr;
};

TEST_F(SkillWeaponDemoTest, FramesTheEnemyAndGivesEverythingBackAtItsEnd) {
    Start();
    EXPECT_TRUE(Demo());
    EXPECT_FALSE(CameraFollows());
    EXPECT_TRUE(PlayerHeld());
    ASSERT_NE(effect->smooth.get(), nullptr);
    EXPECT_TRUE(effect->smooth->enabled());
    ASSERT_NE(effect->smooth->target.get(), nullptr);
    // The camera stands 5 short of the nearest archer, and no lower than the follower's own limit:
    // NearX 40, minManY 2 and MinY 4 give x 35 and y 4.
    const platform::Vector3 framing = effect->calculator.GetTargetPosition({});
    EXPECT_FLOAT_EQ(framing.x, SuperWeaponManager::Instance->NearX() - 5);
    EXPECT_FLOAT_EQ(framing.y, std::max(effect->minManY(), CameraFollow::Instance->MinY()));
    world().StepSeconds(0.5f);
    EXPECT_TRUE(Demo());  // the enemy still stands: the effect ends its own demo
    effect->StopDemo();
    EXPECT_FALSE(Demo());
    EXPECT_TRUE(CameraFollows());
    EXPECT_FALSE(PlayerHeld());
    EXPECT_FALSE(effect->smooth->enabled());
    effect->StopDemo();  // twice is harmless
    EXPECT_FALSE(PlayerHeld());
}

TEST_F(SkillWeaponDemoTest, AWipedOutEnemyEndsTheDemoAndTheFightGoesOnOnlyWithAGroupToCome) {
    for (const bool groupWaits : {false, true}) {
        SCOPED_TRACE(groupWaits);
        // Called by hand so that each round gets a fresh level; the first round throws away the
        // one the fixture had just built.
        TearDown();
        SetUp();
        // A reinforcement under the enemy's base group is what makes the fight go on. With it the
        // camera follows again and the player is let go; without it only the demo flag falls, and
        // the camera and the lock stay as the demo left them.
        if (groupWaits)
            world().CreateObject("Reserve", &enemy->BaseGroup()->transform()).AddComponent<Reinforce::GroupReinforceBase>();
        Start();
        WipeOut();
        EXPECT_FALSE(Demo());
        EXPECT_EQ(CameraFollows(), groupWaits);
        EXPECT_EQ(PlayerHeld(), !groupWaits);
        effect->StopDemo();  // the effect's own end afterwards changes nothing
        EXPECT_EQ(CameraFollows(), groupWaits);
    }
}

TEST_F(SkillWeaponDemoTest, AfterTheLevelsEndOnlyTheFlagAndTheLookAtGo) {
    Start();
    // The stage leaves Game before the demo ends, so StopDemo must not hand the camera back to the
    // follower.
    GameManager::Instance->GameStateChange(Stage::EndWait);
    effect->StopDemo();
    EXPECT_FALSE(Demo());
    EXPECT_FALSE(effect->smooth->enabled());
    EXPECT_FALSE(CameraFollows());
}

TEST_F(SkillWeaponDemoTest, ADestroyedEffectLetsThePlayerGo) {
    Start();
    // The test does not call StopDemo here. Destruction has to undo the lock, or the player would
    // stay held by an effect that is gone.
    world().Destroy(&effect->gameObject());
    world().Step(flow_testing::kFrame);
    EXPECT_FALSE(PlayerHeld());
    EXPECT_FALSE(Demo());
}

}  // namespace
