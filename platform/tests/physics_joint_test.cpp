/*
 * Checks that joints hold what they connect, yield where they are told to, and report when they
 * break. A joint sits on one body and ties it to the connected body, or to a fixed point in the
 * world when none is set. The tests configure the joint before the first step, let gravity or a
 * push load it, and compare the settled pose with the geometry of the anchors.
 */
#include <gtest/gtest.h>

#include "platform/physics/character_joint.h"
#include "platform/physics/configurable_joint.h"
#include "platform/physics/fixed_joint.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/joint_break_listener.h"
#include "platform/tests/physics_test_scene.h"
#include "platform/tests/world_fixture.h"

namespace platform {
namespace {

using testing::Ball;
using testing::Steps;
using testing::WorldTest;

// Sits on the same object as the joint and keeps the value of each break notice, so a test can
// check both how often it was told and with what.
struct BreakLog : Component, JointBreakListener {
    std::vector<float> forces;
    void OnJointBreak(float breakForce) override { forces.push_back(breakForce); }
};

using JointTest = WorldTest;

TEST_F(JointTest, FixedJointHoldsAgainstGravity) {
    // One ball pinned to the world, a second hanging from the first.
    Rigidbody& top = Ball(world(), "Top", {0, 5, 0}, 0.25f);
    // Without a connected body the pin's connected anchor is a world position, which is why its y
    // is expected to be the ball's own height of 5.
    auto* pin = top.gameObject().AddComponent<FixedJoint>();
    Rigidbody& low = Ball(world(), "Low", {0.3f, 4, 0}, 0.25f);
    auto* link = low.gameObject().AddComponent<FixedJoint>();
    link->SetConnectedBody(&top);
    // Taken before the first step, as the length the link has to keep.
    const float distance = Vector3::Distance(top.position(), low.position());

    Steps(world(), 120);
    EXPECT_NEAR(top.position().y, 5.0f, 0.02f);
    EXPECT_NEAR(Vector3::Distance(top.position(), low.position()), distance, 0.02f);
    // The lower ball hangs 0.3 to the side, so a joint that held only the distance would let it
    // swing under the upper one.
    EXPECT_NEAR(low.position().x, 0.3f, 0.03f);  // no swing: rotation is held too
    EXPECT_NEAR(pin->connectedAnchor().y, 5.0f, 1e-4f);  // world anchor filled in
    // The pin carries both balls.
    EXPECT_NEAR(pin->currentForce().y, 2 * 9.81f, 0.5f);
}

TEST_F(JointTest, BreakForceRemovesTheJointAndTellsItsObject) {
    struct Case {
        const char* name;
        float breakForce;
        bool breaks;
    };
    const Case cases[] = {{"weak joint snaps", 5.0f, true}, {"strong joint holds", 50.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Rigidbody& ball = Ball(world(), "Ball", {0, 5, 0}, 0.25f);  // 1 kg: 9.81 N to hold
        auto* log = ball.gameObject().AddComponent<BreakLog>();
        auto* joint = ball.gameObject().AddComponent<FixedJoint>();
        joint->SetBreakForce(c.breakForce);
        Steps(world(), 30);
        // Breaking removes the component itself, so looking it up afterwards must give null.
        EXPECT_EQ(ball.gameObject().GetComponent<FixedJoint>() == nullptr, c.breaks);
        EXPECT_EQ(log->forces.size(), c.breaks ? 1u : 0u);
        if (c.breaks) {
            // The value passed is the joint's limit of 5, not the 9.81 N that overloaded it.
            EXPECT_FLOAT_EQ(log->forces.front(), 5.0f);
        }
        // A released ball falls more than 1 unit in the 30 steps, so 4.5 separates it clearly from
        // one still held at 5.
        EXPECT_EQ(ball.position().y < 4.5f, c.breaks);
    }
}

TEST_F(JointTest, HingeTurnsOnlyAboutItsAxisWithinLimits) {
    // A door: a box hinged on its left edge about world up, pushed sideways.
    GameObject& door = world().CreateObject("Door");
    door.transform().SetPosition({1, 1, 0});
    door.AddComponent<BoxCollider>()->SetSize({2, 2, 0.1f});
    auto* rb = door.AddComponent<Rigidbody>();
    // With gravity off, the door's motion comes from the push and the hinge alone.
    rb->SetUseGravity(false);
    auto* hinge = door.AddComponent<HingeJoint>();
    // The door is 2 wide and centred at x 1, so the local anchor at -1 lies on its left edge, at
    // world x 0. That point must stay put while the door swings.
    hinge->SetAnchor({-1, 0, 0});
    hinge->SetAxis(Vector3::Up());
    hinge->SetUseLimits(true);
    hinge->SetLimits({-30, 30, 0});
    Steps(world(), 1);
    // The push acts on the far edge, 2 units from the hinge, and is strong enough to reach the
    // limit well before the 60 steps are over.
    rb->AddForceAtPosition({0, 0, 20}, {2, 1, 0}, ForceMode::Impulse);
    Steps(world(), 60);
    const Vector3 hingePoint = door.transform().TransformPoint({-1, 0, 0});
    EXPECT_NEAR(hingePoint.x, 0.0f, 0.02f);
    EXPECT_NEAR(hingePoint.z, 0.0f, 0.02f);
    EXPECT_NEAR(door.transform().position().y, 1.0f, 0.02f);
    // The absolute value is used because only the size of the swing is tested here, not the sign
    // convention of the angle.
    EXPECT_NEAR(std::fabs(hinge->angle()), 30.0f, 2.0f);  // swung out to the limit
    EXPECT_NEAR(Vector3::Dot(door.transform().up(), Vector3::Up()), 1.0f, 1e-3f);
}

TEST_F(JointTest, CharacterAndConfigurableJointsKeepTheAnchorTogether) {
    Rigidbody& torso = Ball(world(), "Torso", {0, 5, 0}, 0.3f);
    // The torso is kinematic and is not moved, so the shoulder has a fixed place to be compared
    // with.
    torso.SetIsKinematic(true);
    Rigidbody& arm = Ball(world(), "Arm", {0, 4, 0}, 0.2f);
    auto* shoulder = arm.gameObject().AddComponent<CharacterJoint>();
    shoulder->SetConnectedBody(&torso);
    // Half a unit above the arm's centre at y 4 is the world point (0, 4.5, 0), which is where the
    // anchor is looked for at the end.
    shoulder->SetAnchor({0, 0.5f, 0});
    Rigidbody& slider = Ball(world(), "Slider", {3, 5, 0}, 0.2f);
    auto* rail = slider.gameObject().AddComponent<ConfigurableJoint>();
    rail->SetXMotion(ConfigurableJointMotion::Locked);
    rail->SetYMotion(ConfigurableJointMotion::Limited);
    rail->SetZMotion(ConfigurableJointMotion::Locked);
    // Only y may move, and by at most 0.5 either way, so the slider that starts at 5 must come to
    // rest at 4.5.
    rail->SetLinearLimit({0.5f, 0, 0});
    arm.AddForce({3, 0, 0}, ForceMode::VelocityChange);
    Steps(world(), 90);
    // The arm swings about the shoulder, which stays where it was.
    const Vector3 anchor = arm.transform().TransformPoint({0, 0.5f, 0});
    EXPECT_NEAR(Vector3::Distance(anchor, {0, 4.5f, 0}), 0.0f, 0.03f);
    // The slider falls to the end of its rail and no further, keeping x and z.
    EXPECT_NEAR(slider.position().y, 4.5f, 0.03f);
    EXPECT_NEAR(slider.position().x, 3.0f, 0.01f);
}

}  // namespace
}  // namespace platform
