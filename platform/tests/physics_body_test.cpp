/*
 * Checks how rigid bodies answer forces, explosions, drag, constraints, sleep and nesting, and
 * that a simulation can be repeated exactly. A test sets bodies up, steps the fixture's world a
 * fixed number of times and compares poses or velocities with values worked out by hand from the
 * 0.02 s step. Forces wait for a step, so a check placed before stepping sees the old velocity.
 * The repeatability test bypasses the fixture's world and builds two worlds of its own, one after
 * the other.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/physics/fixed_joint.h"
#include "platform/tests/physics_test_scene.h"
#include "platform/tests/world_fixture.h"

namespace platform {
namespace {

using testing::Ball;
using testing::Ground;
using testing::Steps;
using testing::WorldTest;

using BodyTest = WorldTest;

TEST_F(BodyTest, ForceModesActAtTheNextStep) {
    struct Case {
        ForceMode mode;
        float expected;  // velocity after one 0.02 s step for 10 along x on a 2 kg body
    };
    // Force and Impulse are divided by the mass, and Force and Acceleration are scaled by the
    // step. With 2 kg and 0.02 s, a push of 10 gives 0.1, 0.2, 5 and 10, so no two modes can be
    // confused.
    const Case cases[] = {{ForceMode::Force, 10.0f / 2 * 0.02f},
                          {ForceMode::Acceleration, 10.0f * 0.02f},
                          {ForceMode::Impulse, 10.0f / 2},
                          {ForceMode::VelocityChange, 10.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Gravity is off for this ball, so the push is the only source of velocity.
        Rigidbody& rb = Ball(world(), "b", {0, 0, 0}, 0.5f, false);
        rb.SetMass(2);
        rb.AddForce({10, 0, 0}, c.mode);
        EXPECT_EQ(rb.velocity(), Vector3::Zero());  // nothing until the step
        Steps(world(), 1);
        EXPECT_NEAR(rb.velocity().x, c.expected, 1e-4f);
        // The next case puts its ball at the same spot, so this one has to be gone at once or the
        // two would overlap and push each other apart.
        world().DestroyImmediate(&rb.gameObject());
    }
}

TEST_F(BodyTest, ExplosionPushesAwayAndFadesWithDistance) {
    struct Case {
        const char* name;
        Vector3 body;
        float upwards;
        Vector3 sign;  // expected sign per axis, 0 = about zero
    };
    // An axis marked 0 must stay within 0.001 of rest, and the others must exceed 1 in the marked
    // direction. The third row repeats the first with an upward modifier of 2, so its y velocity
    // can only come from the modifier.
    const Case cases[] = {
        {"right of it", {3, 0, 0}, 0, {1, 0, 0}},
        {"behind it", {0, 0, -3}, 0, {0, 0, -1}},
        {"lifted by the upward modifier", {3, 0, 0}, 2, {1, 1, 0}},
        {"below it", {0, -3, 0}, 0, {0, -1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rigidbody& rb = Ball(world(), "b", c.body, 0.5f, false);
        rb.AddExplosionForce(100, Vector3::Zero(), 10, c.upwards, ForceMode::Impulse);
        Steps(world(), 1);
        const Vector3 v = rb.velocity();
        for (int axis = 0; axis < 3; ++axis) {
            if (c.sign[axis] == 0)
                EXPECT_NEAR(v[axis], 0.0f, 1e-3f) << axis;
            else
                EXPECT_GT(v[axis] * c.sign[axis], 1.0f) << axis;
        }
        world().DestroyImmediate(&rb.gameObject());
    }
    // Strength falls off with the distance to the nearest surface; beyond the radius nothing.
    Rigidbody& nearBody = Ball(world(), "near", {2, 0, 0}, 0.5f, false);
    // With a radius of 0.5, the centres at 2, 6 and 12 put the nearest surfaces at 1.5, 5.5 and
    // 11.5 from the blast.
    Rigidbody& farBody = Ball(world(), "far", {0, 6, 0}, 0.5f, false);
    Rigidbody& outside = Ball(world(), "out", {0, 0, 12}, 0.5f, false);
    for (Rigidbody* rb : {&nearBody, &farBody, &outside})
        rb->AddExplosionForce(100, Vector3::Zero(), 10, 0, ForceMode::VelocityChange);
    Steps(world(), 1);
    // The expected speeds are 85 here and 45 for the far body. Measuring to the centres would give
    // 80 and 40, well outside the 0.5 tolerance.
    EXPECT_NEAR(nearBody.velocity().x, 100 * (1 - 1.5f / 10), 0.5f);
    EXPECT_NEAR(farBody.velocity().y, 100 * (1 - 5.5f / 10), 0.5f);
    EXPECT_EQ(outside.velocity(), Vector3::Zero());
}

TEST_F(BodyTest, SettingsShapeTheMotion) {
    Rigidbody& frozen = Ball(world(), "frozen", {0, 5, 0});
    // Freezing y has to hold against gravity, which is left on for this body, while x stays free:
    // 1 unit/s over 50 steps of 0.02 s gives 1 unit.
    frozen.SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    frozen.SetVelocity({1, 0, 0});
    Rigidbody& draggy = Ball(world(), "draggy", {5, 5, 0}, 0.5f, false);
    draggy.SetDrag(5);
    draggy.SetVelocity({10, 0, 0});
    Rigidbody& spinner = Ball(world(), "spinner", {10, 5, 0}, 0.5f, false);
    // Without angular drag the spin stays at whatever the speed limit cuts the torque's 1000 down
    // to.
    spinner.SetAngularDrag(0);
    spinner.AddTorque({0, 1000, 0}, ForceMode::VelocityChange);
    Rigidbody& sleeper = Ball(world(), "sleeper", {15, 5, 0});
    sleeper.Sleep();
    Steps(world(), 50);
    EXPECT_NEAR(frozen.position().y, 5.0f, 1e-4f);
    EXPECT_NEAR(frozen.position().x, 1.0f, 1e-3f);
    // Drag multiplies the velocity by 1 - 5 * 0.02 = 0.9 in each step, so after 50 steps about
    // 0.05 of the initial 10 is left.
    EXPECT_NEAR(draggy.velocity().x, 10 * std::pow(1 - 5 * 0.02f, 50.0f), 1e-3f);
    EXPECT_NEAR(spinner.angularVelocity().Magnitude(), 7.0f, 1e-3f);  // default maximum
    EXPECT_TRUE(sleeper.IsSleeping());
    // Gravity applies to this body too, so an unchanged height shows that a sleeping body is not
    // moved.
    EXPECT_NEAR(sleeper.position().y, 5.0f, 1e-5f);
    sleeper.WakeUp();
    Steps(world(), 10);
    // Ten steps are 0.2 s of falling, roughly 0.2 units, which takes it clearly below 4.9.
    EXPECT_LT(sleeper.position().y, 4.9f);

    // Removing the body leaves its collider static; adding one back makes it fall.
    GameObject& crate = world().CreateObject("crate");
    crate.transform().SetPosition({20, 5, 0});
    crate.AddComponent<BoxCollider>();
    // The ray has to find the collider before any step has run.
    EXPECT_TRUE(Physics::Raycast({20, 10, 0}, Vector3::Down()));
    auto* rb = crate.AddComponent<Rigidbody>();
    EXPECT_EQ(crate.GetComponent<Collider>()->attachedRigidbody(), rb);
    Steps(world(), 10);
    EXPECT_LT(crate.transform().position().y, 4.9f);
    world().Destroy(rb);
    Steps(world(), 1);
    // The height is read after the step that follows the removal, so movement up to that point
    // does not count against the static collider.
    const float y = crate.transform().position().y;
    EXPECT_EQ(crate.GetComponent<Collider>()->attachedRigidbody(), nullptr);
    Steps(world(), 10);
    EXPECT_FLOAT_EQ(crate.transform().position().y, y);
}

TEST_F(BodyTest, NestedBodiesEachKeepTheirOwnPose) {
    // A ragdoll-like chain: each part a child of the previous, each with its own body.
    Ground(world());
    Rigidbody& hips = Ball(world(), "hips", {0, 3, 0}, 0.3f);
    Transform* parent = &hips.transform();
    std::vector<Rigidbody*> parts{&hips};
    for (int i = 1; i <= 3; ++i) {
        GameObject& part = world().CreateObject("part", parent);
        // Offsets add up along the chain, so the parts start at x 1, 2 and 3 and y 3.5, 4.5 and 6.
        // Being 1 apart with radius 0.3, they cannot touch on the way down.
        part.transform().SetLocalPosition({1.0f, 0.5f * i, 0});
        part.AddComponent<SphereCollider>()->SetRadius(0.3f);
        parts.push_back(part.AddComponent<Rigidbody>());
        parent = &part.transform();
    }
    // A collider belongs to the body on its own object, even though its ancestors have bodies as
    // well.
    EXPECT_EQ(parts[2]->GetComponent<Collider>()->attachedRigidbody(), parts[2]);
    Steps(world(), 150);
    for (int i = 0; i <= 3; ++i) {
        SCOPED_TRACE(i);
        // Every part fell straight down onto the ground, wherever its parents went.
        EXPECT_NEAR(parts[static_cast<std::size_t>(i)]->transform().position().x, static_cast<float>(i), 0.02f);
        EXPECT_NEAR(parts[static_cast<std::size_t>(i)]->transform().position().y, 0.3f, 0.03f);
        // Exact equality: the world pose written to a child's transform must not be shifted by its
        // parent's movement in the same step.
        EXPECT_EQ(parts[static_cast<std::size_t>(i)]->position(), parts[static_cast<std::size_t>(i)]->transform().position());
    }
}

// A pile of tumbling boxes and balls, a chain of joints and a fast body: the
// same build in two fresh worlds must end in the same poses to the bit.
std::vector<Vector3> RunScene(const WorldOptions& options) {
    World w(options);
    Ground(w);
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 12; ++i) {
        GameObject& o = w.CreateObject("box");
        // Neighbouring columns are 0.4 apart but the boxes are 0.6 wide, so they land on one
        // another and tumble instead of falling side by side.
        o.transform().SetPosition({(i % 3) * 0.4f, 1.0f + i * 0.7f, (i % 2) * 0.3f});
        o.transform().SetRotation(Quaternion::Euler(i * 17.0f, i * 31.0f, i * 7.0f));
        o.AddComponent<BoxCollider>()->SetSize({0.6f, 0.4f, 0.5f});
        bodies.push_back(o.AddComponent<Rigidbody>());
        bodies.back()->SetMass(1 + i * 0.1f);
    }
    Rigidbody* previous = nullptr;
    for (int i = 0; i < 4; ++i) {
        Rigidbody& link = Ball(w, "link", {5, 6 - i * 0.5f, 0}, 0.2f);
        auto* j = link.gameObject().AddComponent<FixedJoint>();
        // The first link has no connected body and is therefore held by the world; the later ones
        // hang from the link before.
        if (previous) j->SetConnectedBody(previous);
        previous = &link;
        bodies.push_back(&link);
    }
    Rigidbody& bullet = Ball(w, "bullet", {-5, 1, 0}, 0.1f);
    // At 60 units/s the ball covers 1.2 units per step, six times its diameter, so the run also
    // exercises the continuous path.
    bullet.SetCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);
    bullet.SetVelocity({60, 0, 0});
    bodies.push_back(&bullet);
    w.StepFrames(200, w.time().fixedDeltaTime);
    std::vector<Vector3> poses;
    for (Rigidbody* rb : bodies) {
        // Each body adds two entries, its position and then its forward direction, so body n has
        // its position at index 2 * n.
        poses.push_back(rb->position());
        poses.push_back(rb->rotation() * Vector3::Forward());
    }
    return poses;
}

TEST_F(BodyTest, SameSceneSamePosesInFreshWorlds) {
    const WorldOptions options = Options();
    const std::vector<Vector3> a = RunScene(options);
    const std::vector<Vector3> b = RunScene(options);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Compared without tolerance, since one differing bit would grow through later contacts.
        EXPECT_EQ(a[i].x, b[i].x) << i;
        EXPECT_EQ(a[i].y, b[i].y) << i;
        EXPECT_EQ(a[i].z, b[i].z) << i;
    }
    // And the scene did something: the boxes came down.
    EXPECT_LT(a[2 * 11].y, 3.0f);
}

}  // namespace
}  // namespace platform
