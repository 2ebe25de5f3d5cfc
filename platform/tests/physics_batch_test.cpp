// Bodies switched and pushed together move as when each is switched and
// pushed alone: the batch only saves the rescans.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/tests/physics_test_scene.h"
#include "platform/tests/world_fixture.h"

namespace platform {
namespace {

using testing::WorldTest;
using PhysicsBatchTest = WorldTest;

// Kinematic boxes in a grid, set free and blown from below.
std::vector<Vector3> Break(World& w, bool batch) {
    testing::Ground(w);
    std::vector<Rigidbody*> parts;
    for (int i = 0; i < 12; ++i) {
        GameObject& o = w.CreateObject("Part");
        // Apart, so their paths depend on the push alone.
        o.transform().SetPosition({1.5f * static_cast<float>(i % 4), 0.5f + 1.5f * static_cast<float>(i / 4), 0});
        o.AddComponent<BoxCollider>()->SetSize({1, 1, 1});
        auto* rb = o.AddComponent<Rigidbody>();
        rb->SetIsKinematic(true);
        parts.push_back(rb);
    }
    w.Step(w.time().fixedDeltaTime);
    if (batch) {
        Rigidbody::SetIsKinematic(parts, false);
        Rigidbody::AddExplosionForce(parts, 400, {2.25f, 0, 0}, 10);
    } else {
        for (Rigidbody* rb : parts) rb->SetIsKinematic(false);
        for (Rigidbody* rb : parts) rb->AddExplosionForce(400, {2.25f, 0, 0}, 10);
    }
    for (int i = 0; i < 60; ++i) w.Step(w.time().fixedDeltaTime);
    std::vector<Vector3> out;
    for (Rigidbody* rb : parts) {
        EXPECT_FALSE(rb->isKinematic());
        out.push_back(rb->position());
    }
    return out;
}

TEST_F(PhysicsBatchTest, ABatchMovesTheBodiesAsOneByOne) {
    const std::vector<Vector3> alone = Break(world(), false);
    WorldOptions o;
    o.echoLog = false;
    World other(o);
    const std::vector<Vector3> together = Break(other, true);
    ASSERT_EQ(alone.size(), together.size());
    bool moved = false;
    for (std::size_t i = 0; i < alone.size(); ++i) {
        EXPECT_LT(Vector3::Distance(alone[i], together[i]), 1e-3f) << i;
        moved = moved || alone[i].y > 3;
    }
    EXPECT_TRUE(moved) << "the push threw them";
}

}  // namespace
}  // namespace platform
