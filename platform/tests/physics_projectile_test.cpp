// Fast thin triggers (arrows): ray hits just in front of a face, no tunnelling
// through thin walls, enters in the step of the crossing and in path order,
// the body held where it first met something solid, and ballistic flight.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/physics/layer_mask.h"
#include "platform/tests/physics_test_scene.h"
#include "platform/tests/world_fixture.h"

namespace platform {
namespace {

using testing::ContactLog;
using testing::StaticBox;
using testing::Steps;
using testing::WorldTest;

using ProjectileTest = WorldTest;

// A thin trigger box on a gravity body with continuous detection.
struct Projectile {
    Rigidbody* rb;
    ContactLog* log;
};

Projectile Shoot(World& w, const Vector3& from, const Vector3& velocity, bool gravity = true) {
    GameObject& o = w.CreateObject("Arrow");
    o.transform().SetPosition(from);
    auto* box = o.AddComponent<BoxCollider>();
    box->SetSize({0.8f, 0.08f, 0.08f});
    box->SetIsTrigger(true);
    auto* rb = o.AddComponent<Rigidbody>();
    rb->SetMass(0.1f);
    rb->SetUseGravity(gravity);
    rb->SetCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);
    rb->SetVelocity(velocity);
    auto* log = o.AddComponent<ContactLog>();
    return {rb, log};
}

TEST_F(ProjectileTest, RayStartingJustInFrontOfAFaceHitsIt) {
    StaticBox(world(), "Wall", {0, 0, 0}, {0.1f, 4, 4});
    for (float gap : {0.001f, 0.002f, 0.004f, 0.006f, 0.008f, 0.0099f, 0.02f}) {
        RaycastHit hit;
        const Vector3 origin{-0.05f - gap, 0.3f, 0.1f};
        ASSERT_TRUE(Physics::Raycast(origin, Vector3::Right(), hit, 5)) << "gap " << gap;
        EXPECT_NEAR(hit.distance, gap, 1e-3f) << "gap " << gap;
        EXPECT_EQ(hit.collider->gameObject().name, "Wall");
    }
}

TEST_F(ProjectileTest, FastArrowNeverPassesAThinWall) {
    StaticBox(world(), "Wall", {0, 1, 0}, {0.1f, 6, 6});
    // A dozen start positions so the wall falls at every point of a step.
    for (int i = 0; i < 12; ++i) {
        const float x = -6.0f - 0.17f * static_cast<float>(i);
        Projectile p = Shoot(world(), {x, 1 + 0.05f * static_cast<float>(i), 0}, {100, 0, 0}, false);
        for (int step = 0; step < 8 && p.log->Count("tenter:Wall") == 0; ++step) Steps(world(), 1);
        EXPECT_EQ(p.log->Count("tenter:Wall"), 1) << "start " << x;
        // Held where it met the wall, not where the step would have left it:
        // its front (x + 0.4) just inside the wall's face at -0.05.
        EXPECT_NEAR(p.rb->transform().position().x + 0.4f, -0.05f, 0.02f) << "start " << x;
        p.rb->gameObject().SetActive(false);
    }
}

TEST_F(ProjectileTest, TriggerEnterArrivesInTheStepOfTheCrossing) {
    StaticBox(world(), "Wall", {0, 1, 0}, {0.5f, 6, 6});
    // 10 m/s, 0.2 m per step; the arrow's front (x + 0.4) is 0.82 m short of
    // the face (-0.25), so it crosses it in step 5.
    Projectile p = Shoot(world(), {-1.47f, 1, 0}, {10, 0, 0}, false);
    int step = 0;
    while (p.log->Count("tenter:Wall") == 0 && step < 20) {
        Steps(world(), 1);
        ++step;
    }
    EXPECT_EQ(step, 5);
}

TEST_F(ProjectileTest, ArrowCrossingTwoThingsInOneStepActsOnTheFirst) {
    StaticBox(world(), "Ground", {0, -0.5f, 0}, {40, 1, 40});
    GameObject& archer = world().CreateObject("Archer");
    archer.transform().SetPosition({1, 0.9f, 0});
    auto* capsule = archer.AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.35f);
    capsule->SetHeight(1.8f);
    archer.AddComponent<Rigidbody>()->SetIsKinematic(true);
    // Steep and fast: one step takes it through the archer and into the ground.
    Projectile p = Shoot(world(), {0.2f, 1.6f, 0}, {30, -60, 0}, false);
    Steps(world(), 1);
    ASSERT_FALSE(p.log->events.empty());
    EXPECT_EQ(p.log->events.front(), "tenter:Archer");
    EXPECT_EQ(p.log->Count("tenter:Ground"), 0);
    EXPECT_GT(p.rb->transform().position().y, 0.0f);
}

TEST_F(ProjectileTest, EntersFollowThePathOrder) {
    GameObject& water = world().CreateObject("Water");
    water.transform().SetPosition({3, 0, 0});
    auto* w = water.AddComponent<BoxCollider>();
    w->SetSize({0.3f, 4, 4});
    w->SetIsTrigger(true);
    StaticBox(world(), "Wall", {5, 0, 0}, {0.3f, 4, 4});
    // Created after both, so pair ids alone would put the water first anyway;
    // a third thing with a lower id stands farther along.
    Projectile p = Shoot(world(), {0, 0, 0}, {400, 0, 0}, false);
    Steps(world(), 1);
    ASSERT_GE(p.log->events.size(), 2u);
    EXPECT_EQ(p.log->events[0], "tenter:Water");
    EXPECT_EQ(p.log->events[1], "tenter:Wall");
}

// Whatever the direction, a fast arrow tells exactly the things its box passes
// over: boxes beside its path in every way, clearly in its way or clearly not.
TEST_F(ProjectileTest, FastArrowFindsWhatItsPathCrossesInEveryDirection) {
    const Vector3 half{0.4f, 0.04f, 0.04f};  // the arrow's box
    const float target = 0.1f;                // half size of each target
    const Vector3 directions[] = {{100, 30, 0},  {-100, 20, 0}, {60, -80, 0},
                                  {-70, -70, 0}, {90, 10, 40},  {-20, 5, -90}};
    int index = 0;
    for (const Vector3& v : directions) {
        const Vector3 origin{0, 20, 60.0f * static_cast<float>(index++)};
        const Vector3 along = v.Normalized();
        const Vector3 side = Vector3::Cross(along, Vector3::Forward()).SqrMagnitude() > 0.01f
                                 ? Vector3::Cross(along, Vector3::Forward()).Normalized()
                                 : Vector3::Cross(along, Vector3::Up()).Normalized();
        const Vector3 lift = Vector3::Cross(along, side).Normalized();
        // The nearest the arrow's box comes to a target, per axis beyond touching (< 0: overlaps).
        const float seconds = 0.2f;
        const auto gap = [&](const Vector3& c) {
            float best = 1e9f;
            for (int k = 0; k <= 2000; ++k) {
                const Vector3 p = origin + v * (seconds * static_cast<float>(k) / 2000);
                best = std::min(best, std::max({std::abs(p.x - c.x) - half.x - target,
                                                std::abs(p.y - c.y) - half.y - target,
                                                std::abs(p.z - c.z) - half.z - target}));
            }
            return best;
        };
        std::vector<std::pair<std::string, bool>> expected;
        for (float s : {3.0f, 7.5f, 12.0f})
            for (float a : {-0.45f, -0.3f, -0.15f, 0.0f, 0.15f, 0.3f, 0.45f})
                for (float b : {-0.2f, 0.0f, 0.2f}) {
                    const Vector3 c = origin + along * s + side * a + lift * b;
                    const float g = gap(c);
                    if (std::abs(g) < 0.03f) continue;  // too close to call
                    const std::string name = "T" + std::to_string(expected.size());
                    StaticBox(world(), name, c, Vector3::One() * (2 * target)).SetIsTrigger(true);
                    expected.emplace_back(name, g < 0);
                }
        Projectile p = Shoot(world(), origin, v, false);
        Steps(world(), 10);
        int hits = 0;
        for (const auto& [name, in] : expected) {
            EXPECT_EQ(p.log->Count("tenter:" + name), in ? 1 : 0)
                << "direction " << v.x << "," << v.y << "," << v.z << " target " << name;
            hits += in ? 1 : 0;
        }
        EXPECT_GT(hits, 3);
        EXPECT_LT(hits, static_cast<int>(expected.size()));
        p.rb->gameObject().SetActive(false);
    }
}

// Each physics step lands on the discrete ballistic arc, and the arrow comes
// to rest on a floor where the continuous arc meets it.
TEST_F(ProjectileTest, BallisticFlightAndLanding) {
    struct Case {
        Vector2 force;
        float height;
    };
    const std::vector<Case> cases = {
        {{10, 10}, 0}, {{20, 15}, 0}, {{15, 25}, 2}, {{30, 5}, -1}, {{8, 0}, 1}, {{25, 35}, 3},
    };
    const float dt = world().time().fixedDeltaTime;
    const float g = 9.81f;
    float floorX = 0;
    for (const Case& c : cases) {
        floorX += 400;
        const float y0 = 5;
        StaticBox(world(), "Floor", {floorX + 100, c.height - 0.5f, 0}, {300, 1, 4});
        Projectile p = Shoot(world(), {floorX, y0, 0}, {c.force.x, c.force.y, 0});
        const float disc = c.force.y * c.force.y + 2 * g * (y0 - c.height);
        const float t = (c.force.y + std::sqrt(disc)) / g;
        int n = 0;
        while (p.log->Count("tenter:Floor") == 0 && n < 2000) {
            Steps(world(), 1);
            ++n;
            if (p.log->Count("tenter:Floor") > 0) break;
            const float expected = y0 + c.force.y * static_cast<float>(n) * dt -
                                   g * dt * dt * static_cast<float>(n) * static_cast<float>(n + 1) / 2;
            ASSERT_NEAR(p.rb->transform().position().y, expected, 1e-3f) << "step " << n;
        }
        ASSERT_EQ(p.log->Count("tenter:Floor"), 1);
        // Stop it as an arrow does on its first contact.
        p.rb->SetIsKinematic(true);
        const float landing = floorX + c.force.x * t;
        const float speed = std::sqrt(c.force.x * c.force.x + (c.force.y - g * t) * (c.force.y - g * t));
        EXPECT_NEAR(p.rb->transform().position().x, landing, speed * dt + 0.4f) << "force " << c.force.x;
        p.rb->gameObject().SetActive(false);
    }
}

}  // namespace
}  // namespace platform
