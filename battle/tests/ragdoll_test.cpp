// Ragdolls: the plain one blends back and stands up holding the player's
// side, the puppet stands up on the side its torso faces, hit reactions go to
// the first reaction that owns the collider.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/ragdoll/ragdoll_helper.h"
#include "battle/tests/battle_fixture.h"
#include "platform/animation/animator.h"
#include "platform/animation/puppet_rig.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/tests/world_fixture.h"

namespace {

using battle_testing::Bastion;
using platform::Quaternion;
using platform::Vector3;

// A unit with an animator and a few body parts standing apart, one above the other.
struct Rig {
    platform::GameObject* root = nullptr;
    // Filled in step with `colliders`, so index i in both lists is the same body part.
    std::vector<platform::Rigidbody*> bodies;
    std::vector<platform::Collider*> colliders;
};

// The helper type is deduced from the pointer passed in, so the caller's variable picks the plain
// ragdoll or the puppet. Part i is placed at local height 1 + 2i, so three parts stand at 1, 3 and
// 5. That same pose goes into `helper->parts`, the record the stand-up blends back to. Bodies
// start kinematic, so nothing falls before SetRagdolled(true).
template <class THelper>
Rig MakeRig(platform::World& w, THelper*& helper, int partCount, platform::Transform* parent = nullptr) {
    Rig rig;
    rig.root = &w.CreateObject("Unit", parent);
    // The rig does not set `helper->animator`, though the tests read it; the helper has to find
    // this component by itself.
    rig.root->AddComponent<platform::Animator>();
    helper = rig.root->AddComponent<THelper>();
    for (int i = 0; i < partCount; ++i) {
        platform::GameObject& part = w.CreateObject("Part" + std::to_string(i), &rig.root->transform());
        const Vector3 pose{0, 1.0f + 2.0f * static_cast<float>(i), 0};
        part.transform().SetLocalPosition(pose);
        auto* rb = part.AddComponent<platform::Rigidbody>();
        rb->SetIsKinematic(true);
        rig.colliders.push_back(part.AddComponent<platform::BoxCollider>());
        rig.bodies.push_back(rb);
        helper->parts.emplace_back(rb, pose, Quaternion::Identity());
    }
    return rig;
}

class RagdollTest : public platform::testing::WorldTest {};

// Follows one full round: fall, blend back, stand, end event. The step lengths are tied to
// `transition` and `animationTime`, so changing either setting means changing the steps too.
TEST_F(RagdollTest, BlendsBackToTheStoredPoseWithItsCollidersOffUntilItStands) {
    RagdollHelper* helper = nullptr;
    Rig rig = MakeRig(world(), helper, 3);
    helper->transition = 0.5f;
    helper->animationTime = 1;
    int ownEnds = 0;
    int baseEnds = 0;
    helper->AddDisablingEndListener([&] { ++ownEnds; });
    helper->OnRagdollDisablingEnd.Add([&] { ++baseEnds; });

    helper->SetRagdolled(true);
    EXPECT_FALSE(helper->animator->enabled());
    for (auto* rb : rig.bodies) EXPECT_FALSE(rb->isKinematic());
    world().StepSeconds(0.5f);  // the parts fall
    // An ASSERT because part 0 must really have dropped from its height of 1; otherwise the check
    // for the restored pose would pass without any blend.
    ASSERT_LT(rig.bodies[0]->transform().localPosition().y, 0.9f);

    helper->SetRagdolled(false);
    for (auto* rb : rig.bodies) EXPECT_TRUE(rb->isKinematic());
    for (auto* c : rig.colliders) EXPECT_FALSE(c->enabled());
    // 0.55 s is just past the 0.5 s transition, so the parts must be back at 1, 3 and 5 to within
    // a millimetre. The further 0.1 s below leaves time for the animator and colliders to come on.
    world().StepSeconds(0.55f);
    for (std::size_t i = 0; i < rig.bodies.size(); ++i)
        EXPECT_NEAR(rig.bodies[i]->transform().localPosition().y, 1.0f + 2.0f * static_cast<float>(i), 1e-3f) << i;
    world().StepSeconds(0.1f);
    EXPECT_TRUE(helper->animator->enabled());
    for (auto* c : rig.colliders) EXPECT_TRUE(c->enabled());
    EXPECT_EQ(ownEnds, 0);

    // The end goes to the listeners added through the helper, not to the
    // authored event's base list.
    helper->TriggerEndEvent();
    // The authored event is raised inside TriggerEndEvent, while the listener added through the
    // helper has not run yet. It is reached within the next second, and both counts stay at one.
    EXPECT_EQ(ownEnds, 0);
    EXPECT_EQ(baseEnds, 1);
    world().StepSeconds(1);
    EXPECT_EQ(ownEnds, 1);
    EXPECT_EQ(baseEnds, 1);
}

TEST_F(RagdollTest, WithoutAnAnimatorTheSwitchDoesNothing) {
    RagdollHelper* helper = nullptr;
    Rig rig = MakeRig(world(), helper, 1);
    world().Destroy(rig.root->GetComponent<platform::Animator>());
    // A frame is stepped after Destroy so that the animator is gone before the switch is tried.
    world().StepFrames(1);
    helper->SetRagdolled(true);
    EXPECT_TRUE(rig.bodies[0]->isKinematic());
}

TEST_F(RagdollTest, APuppetStandsUpOnTheSideItsTorsoFaces) {
    // `fromChest` tells which reference object the body's final heading is measured against.
    struct Case {
        Vector3 torsoForward;
        const char* anim;
        bool fromChest;
    };
    // The sign of the forward vector's y decides the case: upwards (0.5 or 1) gives the spine
    // animation, downwards (-0.5 or -1) the other. A large z part, as in the first two cases, must
    // not change the choice.
    const std::vector<Case> cases{
        {{0, 0.5f, 1}, "StandUpSpine", false},
        {{0, -0.5f, 1}, "StandUpPuzo", true},
        {{0, 1, 0}, "StandUpSpine", false},
        {{0, -1, 0.01f}, "StandUpPuzo", true},
    };
    for (const Case& c : cases) {
        RagdollHelperPuppet* puppet = nullptr;
        Rig rig = MakeRig(world(), puppet, 1);
        auto* muscles = rig.root->AddComponent<platform::PuppetRig>();
        puppet->puppetRig = muscles;
        puppet->body = rig.bodies[0];
        puppet->getUpTime = 1;
        platform::GameObject& torso = world().CreateObject("Torso", &rig.root->transform());
        torso.transform().SetRotation(Quaternion::LookRotation(c.torsoForward.Normalized()));
        puppet->torso = &torso.transform();
        platform::GameObject& spine = world().CreateObject("Spine");
        // The two references are yawed to 40 and -70 degrees, 110 degrees apart, so taking the
        // wrong one cannot pass the half-degree check on the heading.
        spine.transform().SetRotation(Quaternion::Euler(0, 40, 0));
        platform::GameObject& chest = world().CreateObject("Chest");
        chest.transform().SetRotation(Quaternion::Euler(0, -70, 0));
        puppet->fromSpine = &spine.transform();
        puppet->fromChest = &chest.transform();
        puppet->defaultOffset = Quaternion::Euler(0, 0, 10);
        int ends = 0;
        puppet->AddDisablingEndListener([&] { ++ends; });

        puppet->SetRagdolled(true);
        EXPECT_FLOAT_EQ(muscles->muscleWeight, 0.25f);
        EXPECT_FLOAT_EQ(muscles->mappingWeight, 1);
        EXPECT_FLOAT_EQ(muscles->pinWeight, 0);

        puppet->SetRagdolled(false);
        // The body is kinematic straight after the switch, while it is brought to its heading, and
        // has been released again by 0.3 s.
        EXPECT_TRUE(rig.bodies[0]->isKinematic());
        EXPECT_EQ(puppet->anim, c.anim);
        world().StepSeconds(0.3f);
        // The offset multiplies on the right, so it turns about the reference's own axes; swapping
        // the factors would give another heading.
        const Quaternion heading = (c.fromChest ? chest : spine).transform().rotation() * puppet->defaultOffset;
        EXPECT_LT(Quaternion::Angle(rig.bodies[0]->transform().rotation(), heading), 0.5f) << c.anim;
        EXPECT_FALSE(rig.bodies[0]->isKinematic());
        EXPECT_EQ(ends, 0);
        // Brings the total to 1.4 s, past the `getUpTime` of 1 s, when the weights must be back to
        // fully pinned and the end reported once.
        world().StepSeconds(1.1f);
        EXPECT_FLOAT_EQ(muscles->pinWeight, 1);
        EXPECT_FLOAT_EQ(muscles->muscleWeight, 1);
        EXPECT_FLOAT_EQ(muscles->mappingWeight, 0);
        EXPECT_EQ(ends, 1);
        // Takes the torso along, as it is a child of the root, so the next case starts with a new
        // rig and no old puppet still running.
        world().Destroy(rig.root);
        world().StepFrames(1);
    }
}

TEST_F(RagdollTest, AHitGoesToTheFirstReactionThatOwnsItsCollider) {
    RagdollHelper* helper = nullptr;
    Rig rig = MakeRig(world(), helper, 3);
    auto* reactions = rig.root->AddComponent<RagdollAnimator>();
    reactions->ragdollHelper = helper;
    // Called by hand because adding the component came before `ragdollHelper` was assigned. The
    // solver iterations checked below are read from the helper's bodies.
    reactions->Awake();
    // Body part 1 is listed by the head and the torso: the head comes first.
    reactions->headAnimation.colliders = {rig.colliders[1]};
    // The reaction's part differs from the part that was hit: a hit on collider 1 has to push body
    // 0.
    reactions->headAnimation.part = rig.bodies[0];
    reactions->torsoAnimation.colliders = {rig.colliders[1], rig.colliders[2]};
    reactions->torsoAnimation.part = rig.bodies[2];
    for (auto* rb : rig.bodies) EXPECT_EQ(rb->solverIterations(), 20);

    reactions->TriggerAnimation(*rig.colliders[1]);
    EXPECT_FALSE(helper->animator->enabled());
    for (auto* rb : rig.bodies) EXPECT_FALSE(rb->useGravity());
    world().StepSeconds(0.05f);
    EXPECT_GT(rig.bodies[0]->velocity().y, 0);
    // An exact zero works here because gravity is off for the bodies during the reaction; with
    // gravity on, body 2 would already be falling.
    EXPECT_EQ(rig.bodies[2]->velocity().y, 0);
    world().StepSeconds(0.6f);
    for (auto* rb : rig.bodies) EXPECT_TRUE(rb->useGravity());
}

// In a level the stand-up holds the player's side from the blend until the
// unit stands; a unit gone mid-way lets go.
class RagdollStandUpTest : public battle_testing::BattleTest {};

// The blend of 0.3 s and the animation of 0.5 s make 0.8 s. The side must still be held at 0.5 s
// and free at 1 s, or one frame after the unit is destroyed at 0.5 s. The first pass has to let
// go, or the second would fail its check for a free side before the stand-up.
TEST_F(RagdollStandUpTest, StandingUpHoldsThePlayersSideUntilTheEnd) {
    StartBattle();
    Bastion* player = Bastion::PlayerSide();
    ASSERT_TRUE(player);
    ASSERT_FALSE(player->Locker());
    for (bool destroyMidway : {false, true}) {
        RagdollHelper* helper = nullptr;
        Rig rig = MakeRig(world(), helper, 2);
        helper->transition = 0.3f;
        helper->animationTime = 0.5f;
        helper->SetRagdolled(true);
        EXPECT_FALSE(player->Locker());
        helper->SetRagdolled(false);
        EXPECT_TRUE(player->Locker());
        world().StepSeconds(0.5f);
        EXPECT_TRUE(player->Locker());
        if (destroyMidway) {
            world().Destroy(rig.root);
            world().StepFrames(1);
        } else {
            world().StepSeconds(0.5f);
        }
        EXPECT_FALSE(player->Locker()) << destroyMidway;
    }
}

}  // namespace
