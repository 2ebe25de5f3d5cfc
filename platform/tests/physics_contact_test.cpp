/*
 * Checks what happens when colliders meet: resting, bouncing, sliding, the callbacks on both
 * objects, filtering, fast bodies and kinematic pushes. Objects are built in the fixture's world,
 * stepped, and then judged by their positions and by ContactLog components, which are queried with
 * strings such as "enter:Ground", made of the event and the other object's name. Trigger events
 * carry a "t" in front, so a test can tell them from solid contacts. Tests that loop over cases
 * call TearDown and SetUp in each round, so bodies and collision settings start afresh.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/physics/layer_mask.h"
#include "platform/tests/physics_test_scene.h"
#include "platform/tests/world_fixture.h"

namespace platform {
namespace {

using testing::Ball;
using testing::ContactLog;
using testing::Ground;
using testing::StaticBox;
using testing::Steps;
using testing::WorldTest;

using ContactTest = WorldTest;

TEST_F(ContactTest, FallingBallComesToRestOnStaticGround) {
    Ground(world());
    Rigidbody& ball = Ball(world(), "Ball", {0, 3, 0});
    // The ball has 2.5 units to fall, which takes about 0.7 s or 36 steps, so after 25 it is still
    // in the air.
    Steps(world(), 25);
    EXPECT_LT(ball.velocity().y, -1.0f);  // still falling
    Steps(world(), 150);
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.03f);
    // The body and its transform must agree on the pose, not just both be near the ground.
    EXPECT_NEAR(ball.position().y, ball.transform().position().y, 1e-5f);
    EXPECT_LT(ball.velocity().Magnitude(), 0.05f);
}

TEST_F(ContactTest, MaterialsDecideTheBounce) {
    struct Case {
        float bounciness;
        float friction;
        bool rebounds;
        bool slides;
    };
    const Case cases[] = {{0.0f, 0.6f, false, false}, {1.0f, 0.6f, true, false}, {0.0f, 0.0f, false, true}};
    for (const Case& c : cases) {
        // The sum gives each case its own label: 6, 7 and 0.
        SCOPED_TRACE(c.bounciness + 10 * c.friction);
        TearDown();
        SetUp();
        const PhysicMaterial material{c.friction, c.friction, c.bounciness};
        Ground(world()).SetMaterial(material);
        Rigidbody& ball = Ball(world(), "Ball", {0, 3, 0});
        ball.SetFreezeRotation(true);  // slide, do not roll
        ball.GetComponent<Collider>()->SetMaterial(material);
        float highest = 0;
        bool landed = false;
        for (int i = 0; i < 80; ++i) {
            Steps(world(), 1);
            // The resting height is 0.5, so 0.6 counts as landed. Heights are recorded only from
            // then on, otherwise the drop height of 3 would pass for a bounce.
            landed = landed || ball.position().y < 0.6f;
            if (landed) highest = std::max(highest, ball.position().y);
        }
        // Falling 2.5 units and rising again takes about 72 steps, so 80 are enough to see the top
        // of a full bounce.
        EXPECT_EQ(highest > 2.0f, c.rebounds);
        if (c.rebounds) continue;  // a bouncing ball hardly touches
        // Only x is changed; the vertical speed is kept so that the ball's contact with the ground
        // is not disturbed.
        ball.SetVelocity({3, ball.velocity().y, 0});
        Steps(world(), 25);
        // After 0.5 s a frictionless ball still has nearly all of its 3 units/s, while friction
        // must have brought the other one below 2.5.
        EXPECT_EQ(ball.velocity().x > 2.5f, c.slides);
    }
}

TEST_F(ContactTest, CollisionCallbacksReachBothSidesOnce) {
    BoxCollider& ground = Ground(world());
    auto* groundLog = ground.gameObject().AddComponent<ContactLog>();
    Rigidbody& ball = Ball(world(), "Ball", {0, 2, 0});
    auto* ballLog = ball.gameObject().AddComponent<ContactLog>();

    Steps(world(), 100);
    // The ball lands after roughly 28 of the 100 steps and stays down. One enter per side
    // therefore means that continued contact is reported as stay and not as a new enter.
    EXPECT_EQ(ballLog->Count("enter:Ground"), 1);
    EXPECT_EQ(groundLog->Count("enter:Ball"), 1);
    EXPECT_GT(ballLog->Count("stay:Ground"), 10);
    EXPECT_EQ(ballLog->Count("stay:Ground"), groundLog->Count("stay:Ball"));
    EXPECT_EQ(ballLog->Count("exit:Ground"), 0);

    // Seen from each side: normal from the other toward it, other's velocity minus its own.
    ASSERT_EQ(ballLog->enters.size(), 1u);
    const Collision& c = ballLog->enters.front();
    EXPECT_EQ(c.collider, &ground);
    // The ground has a collider but no body, so the ball's side sees a null rigidbody while the
    // collider is still given.
    EXPECT_EQ(c.rigidbody, nullptr);
    ASSERT_GT(c.contactCount(), 0);
    EXPECT_NEAR(c.GetContact(0).normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(c.GetContact(0).point.y, 0.0f, 0.05f);
    // The drop of 1.5 units ends at about 5.4 units/s downwards. Seen from the ball the ground
    // comes up at +5.4, and seen from the ground the ball comes down at -5.4.
    EXPECT_GT(c.relativeVelocity.y, 4.0f);
    const Collision& g = groundLog->enters.front();
    EXPECT_EQ(g.rigidbody, &ball);
    EXPECT_EQ(g.gameObject, &ball.gameObject());
    EXPECT_NEAR(g.GetContact(0).normal.y, -1.0f, 1e-3f);
    EXPECT_LT(g.relativeVelocity.y, -4.0f);

    // Moving the ball away must end the contact on both sides. From height 5 it needs almost a
    // second to land again, so the five steps that follow cannot produce a new enter.
    ball.SetPosition({0, 5, 0});
    Steps(world(), 2);
    EXPECT_EQ(ballLog->Count("exit:Ground"), 1);
    EXPECT_EQ(groundLog->Count("exit:Ball"), 1);
    const auto before = ballLog->events.size();
    Steps(world(), 3);
    EXPECT_EQ(ballLog->events.size(), before);  // falling again, nothing touching
}

TEST_F(ContactTest, TriggerEnterStayExitOnBothSides) {
    BoxCollider& zone = StaticBox(world(), "Zone", {0, 0, 0}, {2, 2, 2});
    zone.SetIsTrigger(true);
    auto* zoneLog = zone.gameObject().AddComponent<ContactLog>();
    Rigidbody& ball = Ball(world(), "Ball", {-3, 0, 0}, 0.25f, false);
    // A kinematic body is moved by the test alone, and it must still set off triggers.
    ball.SetIsKinematic(true);
    auto* ballLog = ball.gameObject().AddComponent<ContactLog>();
    // A static solid box inside the zone never reports against it.
    auto* rockLog = StaticBox(world(), "Rock", {0, -0.5f, 0}, {0.5f, 0.5f, 0.5f}).gameObject().AddComponent<ContactLog>();

    // The zone spans -1 to 1 and the ball's radius is 0.25, so they overlap while the centre is
    // between -1.25 and 1.25. At 0.1 per step that is about 25 steps, enough for more than 10
    // stays.
    for (int i = 0; i <= 60; ++i) {
        ball.MovePosition({-3.0f + i * 0.1f, 0, 0});
        Steps(world(), 1);
    }
    EXPECT_EQ(zoneLog->Count("tenter:Ball"), 1);
    EXPECT_EQ(ballLog->Count("tenter:Zone"), 1);
    EXPECT_GT(ballLog->Count("tstay:Zone"), 10);
    EXPECT_EQ(zoneLog->Count("texit:Ball"), 1);
    EXPECT_EQ(ballLog->Count("texit:Zone"), 1);
    // An overlap with a trigger must not be reported as a solid collision as well.
    EXPECT_EQ(zoneLog->Count("enter:Ball"), 0);
    // The rock's top is at -0.25, just where the ball's lowest point passes. The empty log thus
    // also covers a kinematic body meeting a static collider.
    EXPECT_TRUE(rockLog->events.empty());
    EXPECT_NEAR(ball.transform().position().x, 3.0f, 1e-4f);
}

TEST_F(ContactTest, LayerMatrixIgnoredPairsAndTriggerSwitchLetBodiesThrough) {
    struct Case {
        const char* name;
        // 0 control, 1 layer matrix, 2 ignored pair, 3 ground made a trigger, 4 ground disabled,
        // 5 ball moved to a layer that ignores the ground, 6 both moved, in one sync
        int mode;
        bool fallsThrough;
    };
    const Case cases[] = {{"control", 0, false},
                          {"layers ignored", 1, true},
                          {"pair ignored", 2, true},
                          {"ground turned into a trigger", 3, true},
                          {"ground disabled", 4, true},
                          {"ball moved to a layer the ground ignores", 5, true},
                          {"ball and ground moved to such layers at once", 6, true}};
    const int player = LayerMask::NameToLayer("Player");
    const int ground = LayerMask::NameToLayer("Ground");
    const int ghost = LayerMask::NameToLayer("LobbyView");
    const int ghostGround = LayerMask::NameToLayer("SkinView");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        BoxCollider& floor = Ground(world());
        floor.gameObject().layer = ground;
        auto* floorLog = floor.gameObject().AddComponent<ContactLog>();
        Rigidbody& ball = Ball(world(), "Ball", {0, 1, 0});
        ball.gameObject().layer = player;
        // The change is made while the two already touch, so it has to end an existing contact and
        // not merely prevent a new one.
        Steps(world(), 30);  // resting on the floor
        ASSERT_NEAR(ball.position().y, 0.5f, 0.05f);
        switch (c.mode) {
            case 1: Physics::IgnoreLayerCollision(player, ground); break;
            case 2: Physics::IgnoreCollision(*ball.GetComponent<Collider>(), floor); break;
            case 3: floor.SetIsTrigger(true); break;
            case 4: floor.SetEnabled(false); break;
            case 5:
            case 6:
                // Both pairs are ignored before any layer changes, and the step in between shows
                // the new matrix to the world while the ball's own layer still collides. The layer
                // assignment after it is then the only thing that can let the ball through.
                Physics::IgnoreLayerCollision(ghost, ground);
                Physics::IgnoreLayerCollision(ghost, ghostGround);
                Steps(world(), 1);  // still touching: the ball's layer collides
                ball.gameObject().layer = ghost;
                if (c.mode == 6) floor.gameObject().layer = ghostGround;
                break;
            default: break;
        }
        // Checked in every case, so it also shows that an ignore set in an earlier case did not
        // outlive its world.
        EXPECT_EQ(Physics::GetIgnoreLayerCollision(player, ground), c.mode == 1);
        EXPECT_EQ(Physics::GetIgnoreCollision(*ball.GetComponent<Collider>(), floor), c.mode == 2);
        Steps(world(), 60);
        // Free fall over 60 steps is about 7 units, far below -2, while a ball that is still held
        // stays near 0.5.
        EXPECT_EQ(ball.position().y < -2.0f, c.fallsThrough);
        // Only the floor that became a trigger reports the ball passing through; a filtered or
        // disabled floor stays silent.
        EXPECT_EQ(floorLog->Count("tenter:Ball"), c.mode == 3 ? 1 : 0);
    }
}

TEST_F(ContactTest, ContinuousDetectionStopsFastBodies) {
    struct Case {
        const char* name;
        CollisionDetectionMode mode;
        bool trigger;
        bool passes;  // ends beyond the wall (solid) or misses the wall (trigger)
    };
    const Case cases[] = {
        {"discrete tunnels", CollisionDetectionMode::Discrete, false, true},
        {"continuous stops", CollisionDetectionMode::Continuous, false, false},
        {"dynamic mode stops", CollisionDetectionMode::ContinuousDynamic, false, false},
        {"discrete trigger misses", CollisionDetectionMode::Discrete, true, true},
        {"continuous trigger notices", CollisionDetectionMode::ContinuousDynamic, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        auto* wallLog = StaticBox(world(), "Wall", {5, 0, 0}, {0.05f, 4, 4}).gameObject().AddComponent<ContactLog>();
        GameObject& arrow = world().CreateObject("Arrow");
        auto* box = arrow.AddComponent<BoxCollider>();
        box->SetSize({0.3f, 0.05f, 0.05f});
        box->SetIsTrigger(c.trigger);
        auto* rb = arrow.AddComponent<Rigidbody>();
        rb->SetUseGravity(false);
        rb->SetCollisionDetectionMode(c.mode);
        // The arrow's centre is at 4.4 after two steps and at 6.6 after three. With a half length
        // of 0.15 it touches the wall, 4.975 to 5.025, at neither of them, so only a sweep between
        // the poses can notice it.
        rb->SetVelocity({110, 0, 0});  // 2.2 units per step: never inside the wall at a step
        Steps(world(), 6);
        if (c.trigger) {
            EXPECT_EQ(wallLog->Count("tenter:Arrow"), c.passes ? 0 : 1);
            EXPECT_GT(rb->position().x, 6.0f);  // triggers never stop it
        } else {
            EXPECT_EQ(rb->position().x > 5.0f, c.passes);
            // The wall must log the hit exactly when the arrow was stopped, so a sweep that halts
            // a body also has to report the contact.
            EXPECT_EQ(wallLog->Count("enter:Arrow"), c.passes ? 0 : 1);
        }
    }
}

TEST_F(ContactTest, KinematicMovesPushAndCodeMovesTeleport) {
    Ground(world());
    Rigidbody& ball = Ball(world(), "Ball", {0, 0.5f, 0});
    GameObject& pusher = world().CreateObject("Pusher");
    pusher.transform().SetPosition({-2, 0.5f, 0});
    pusher.AddComponent<BoxCollider>();
    auto* kin = pusher.AddComponent<Rigidbody>();
    kin->SetIsKinematic(true);
    for (int i = 1; i <= 20; ++i) {
        // The targets advance by 0.1 per step, and a kinematic body reaches its target within the
        // step, pushing what is in the way.
        kin->MovePosition({-2.0f + i * 0.1f, 0.5f, 0});
        Steps(world(), 1);
    }
    EXPECT_NEAR(pusher.transform().position().x, 0.0f, 1e-4f);
    EXPECT_GT(ball.position().x, 0.9f);  // shoved ahead of the box

    // A transform moved by code carries its body along; velocity is kept.
    ball.SetVelocity({0, 0, 0});
    // Velocity was just set to zero, so the slight drop below 4 after one step comes from gravity
    // alone and shows that the body is simulated from its new place.
    ball.transform().SetPosition({10, 4, 0});
    Steps(world(), 1);
    EXPECT_NEAR(ball.position().x, 10.0f, 1e-3f);
    EXPECT_LT(ball.position().y, 4.0f);
    EXPECT_FALSE(ball.IsSleeping());
}

}  // namespace
}  // namespace platform
