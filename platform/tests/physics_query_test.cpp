/*
 * Runs rays, sphere casts, overlaps and single-collider queries against a short row of static
 * boxes on the x axis. The fixture builds that row before each test, and tests that need other
 * shapes place them clear of it. Apart from the one frame after a Destroy, no test steps the
 * world, so a query must see objects as they stand at the moment of the call. Expected distances
 * follow from box centres and half sizes.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/physics/layer_mask.h"
#include "platform/physics/mesh_collider.h"
#include "platform/tests/physics_test_scene.h"
#include "platform/tests/world_fixture.h"

namespace platform {
namespace {

using testing::StaticBox;
using testing::WorldTest;

// Along +x from the origin: a trigger at 3, a Default box at 5, an Enemie box
// at 10 and a box on Ignore Raycast at 15; all unit cubes.
class QueryTest : public WorldTest {
protected:
    // The base set-up runs before the boxes go into its world. A unit cube reaches 0.5 from its
    // centre, so the faces towards the origin lie at 2.5, 4.5, 9.5 and 14.5, the hit distances
    // used below.
    void SetUp() override {
        WorldTest::SetUp();
        StaticBox(world(), "trigger", {3, 0, 0}, Vector3::One()).SetIsTrigger(true);
        StaticBox(world(), "near", {5, 0, 0}, Vector3::One());
        StaticBox(world(), "enemy", {10, 0, 0}, Vector3::One(), LayerMask::NameToLayer("Enemie"));
        // Layer 2 is Ignore Raycast, as LayerMaskTest checks; the other boxes can be hit through
        // the default mask, this one can't.
        StaticBox(world(), "hidden", {15, 0, 0}, Vector3::One(), 2);
    }
};

TEST_F(QueryTest, RaycastFiltersByMaskTriggersAndDistance) {
    struct Case {
        const char* name;
        int mask;
        QueryTriggerInteraction triggers;
        bool globalHitsTriggers;
        float maxDistance;
        const char* expected;  // nullptr: no hit
        // Read only when a hit is expected, so the rows with nullptr leave it 0.
        float distance;
    };
    const int all = Physics::kAllLayers;
    // The last two rows take Default and Enemie out of the mask, which leaves "hidden" as the only
    // candidate. The default mask then finds nothing and the full mask finds it at 14.5, so the
    // difference comes from layer 2 alone. In the "too short" row the nearest solid face is at
    // 4.5, past the limit of 4.
    const Case cases[] = {
        {"triggers hit by default", Physics::kDefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, true,
         Mathf::Infinity, "trigger", 2.5f},
        {"global switch off", Physics::kDefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, false,
         Mathf::Infinity, "near", 4.5f},
        {"ignore triggers", Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Ignore, true, Mathf::Infinity,
         "near", 4.5f},
        {"collide beats the global switch", Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Collide, false,
         Mathf::Infinity, "trigger", 2.5f},
        {"enemy layer only", LayerMask::GetMask("Enemie"), QueryTriggerInteraction::UseGlobal, true,
         Mathf::Infinity, "enemy", 9.5f},
        {"too short", Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Ignore, true, 4.0f, nullptr, 0},
        {"default mask skips Ignore Raycast", Physics::kDefaultRaycastLayers & ~LayerMask::GetMask("Default", "Enemie"),
         QueryTriggerInteraction::Ignore, true, Mathf::Infinity, nullptr, 0},
        {"an explicit mask reaches it", all & ~LayerMask::GetMask("Default", "Enemie"),
         QueryTriggerInteraction::Ignore, true, Mathf::Infinity, "hidden", 14.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The switch is global, so it is set for every row; otherwise a row would run with the
        // value left by the row before. It matters only to rows that pass UseGlobal.
        Physics::SetQueriesHitTriggers(c.globalHitsTriggers);
        RaycastHit hit;
        // The direction has length 2 on purpose. Distances must still come out in world units: 2.5
        // to the trigger, not 1.25.
        const bool found = Physics::Raycast({0, 0, 0}, {2, 0, 0}, hit, c.maxDistance, c.mask, c.triggers);
        ASSERT_EQ(found, c.expected != nullptr);
        if (!found) continue;
        EXPECT_EQ(hit.collider->gameObject().name, c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        // The ray starts at the origin and runs along +x, so the x of the hit point equals the
        // distance. The normal faces back along the ray.
        EXPECT_NEAR(hit.point.x, c.distance, 1e-3f);
        EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
        // Without a rigidbody the hit reports the collider's own transform.
        // CompoundBodyHitsNameTheChildCollider covers the case where a body takes its place.
        EXPECT_EQ(hit.transform, &hit.collider->transform());
        EXPECT_EQ(hit.rigidbody, nullptr);
    }
}

TEST_F(QueryTest, RaycastAllAndNonAllocSortNearestFirst) {
    // The mask is given in full because the default one would drop "hidden" and leave three hits.
    const std::vector<RaycastHit> hits =
        Physics::RaycastAll({0, 0, 0}, Vector3::Right(), Mathf::Infinity, Physics::kAllLayers);
    ASSERT_EQ(hits.size(), 4u);
    const char* order[] = {"trigger", "near", "enemy", "hidden"};
    for (std::size_t i = 0; i < hits.size(); ++i) EXPECT_EQ(hits[i].collider->gameObject().name, order[i]);

    std::array<RaycastHit, 2> buffer;
    // Three boxes lie within 12 units but the buffer has room for two. The result is the number
    // written, and "near" in the last slot shows that the farthest hit is the one dropped.
    EXPECT_EQ(Physics::RaycastNonAlloc(Ray({0, 0, 0}, Vector3::Right()), buffer, 12.0f), 2);
    EXPECT_EQ(buffer[1].collider->gameObject().name, "near");
}

TEST_F(QueryTest, SphereCastReachesWhatARayMisses) {
    // The distance is how far the sphere's centre travels, not where it touches. At height 0.8 the
    // centre is 0.3 above the box tops, so a radius of 0.5 touches the edge sqrt(0.25 - 0.09) =
    // 0.4 before the face: 4.5 - 0.4 = 4.1. At height 1.2 the gap is 0.7, more than the radius,
    // and the sphere passes over.
    struct Case {
        const char* name;
        float offsetY;
        float radius;
        QueryTriggerInteraction triggers;
        const char* expected;
        float distance;
    };
    const Case cases[] = {
        {"ray passes above", 0.8f, 0.0f, QueryTriggerInteraction::Ignore, nullptr, 0},
        {"sphere grazes the near box", 0.8f, 0.5f, QueryTriggerInteraction::Ignore, "near", 4.5f - 0.4f},
        {"sphere hits the trigger first", 0.8f, 0.5f, QueryTriggerInteraction::Collide, "trigger", 2.5f - 0.4f},
        {"too high for anything", 1.2f, 0.5f, QueryTriggerInteraction::Collide, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        const bool found = Physics::SphereCast({0, c.offsetY, 0}, c.radius, Vector3::Right(), hit, 12.0f,
                                               Physics::kDefaultRaycastLayers, c.triggers);
        ASSERT_EQ(found, c.expected != nullptr);
        if (!found) continue;
        EXPECT_EQ(hit.collider->gameObject().name, c.expected);
        // Touching the top edge, the centre is short of the face by sqrt(r^2 - 0.3^2);
        // box edges are rounded by the collision margin.
        EXPECT_NEAR(hit.distance, c.distance, 0.02f);
    }
    // With a range of 12 the cast reaches "enemy" at about 9.1 but not "hidden" at about 14.1,
    // which gives three hits with the farthest last.
    const std::vector<RaycastHit> all = Physics::SphereCastAll({0, 0.8f, 0}, 0.5f, Vector3::Right(), 12.0f);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[2].collider->gameObject().name, "enemy");
}

TEST_F(QueryTest, OverlapsAndCheckSphere) {
    // Sorts the names so that the checks don't depend on the order in which an overlap returns its
    // colliders.
    auto names = [](const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (Collider* c : cs) out.push_back(c->gameObject().name);
        std::sort(out.begin(), out.end());
        return out;
    };
    // The sphere spans x from 2.4 to 5.6, just enough to reach into both the trigger and "near".
    EXPECT_EQ(names(Physics::OverlapSphere({4, 0, 0}, 1.6f)), (std::vector<std::string>{"near", "trigger"}));
    EXPECT_EQ(names(Physics::OverlapSphere({4, 0, 0}, 1.6f, Physics::kAllLayers, QueryTriggerInteraction::Ignore)),
              (std::vector<std::string>{"near"}));
    // Spans 6.5 to 8.5, inside the empty stretch between "near", which ends at 5.5, and "enemy",
    // which starts at 9.5.
    EXPECT_TRUE(Physics::OverlapSphere({7.5f, 0, 0}, 1.0f).empty());
    // The box top is at 0.5. The sphere's lowest point is at 0.4 here and touches; on the next
    // line it is at 0.6 and doesn't.
    EXPECT_TRUE(Physics::CheckSphere({5, 1.2f, 0}, 0.8f));
    EXPECT_FALSE(Physics::CheckSphere({5, 1.4f, 0}, 0.8f));

    // A thin box turned 45 degrees reaches the enemy box only when oriented.
    std::array<Collider*, 4> out{};
    // These are half extents. Unturned, the box stays near y = 2, well above the row. Turned by 45
    // degrees, its lower end comes to about (9.88, -0.12), inside the enemy cube, while the other
    // end rises away from "hidden".
    const Vector3 half{3.0f, 0.1f, 0.1f};
    EXPECT_EQ(Physics::OverlapBoxNonAlloc({12, 2, 0}, half, out, Quaternion::Identity()), 0);
    // An ASSERT, because the next line dereferences the first slot.
    ASSERT_EQ(Physics::OverlapBoxNonAlloc({12, 2, 0}, half, out, Quaternion::Euler(0, 0, 45)), 1);
    EXPECT_EQ(out[0]->gameObject().name, "enemy");
}

// Two child colliders share the body on their parent. A hit must name the child that was struck,
// but give the body and the body's transform.
TEST_F(QueryTest, CompoundBodyHitsNameTheChildCollider) {
    GameObject& root = world().CreateObject("cart");
    root.transform().SetPosition({0, 0, 5});
    auto* rb = root.AddComponent<Rigidbody>();
    rb->SetIsKinematic(true);
    GameObject& left = world().CreateObject("left", &root.transform());
    left.transform().SetLocalPosition({-1, 0, 0});
    auto* leftBox = left.AddComponent<BoxCollider>();
    GameObject& right = world().CreateObject("right", &root.transform());
    right.transform().SetLocalPosition({1, 0, 0});
    right.layer = LayerMask::NameToLayer("Enemie");
    auto* rightBox = right.AddComponent<BoxCollider>();

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({1, 0, 0}, Vector3::Forward(), hit));
    EXPECT_EQ(hit.collider, rightBox);
    EXPECT_EQ(hit.rigidbody, rb);
    EXPECT_EQ(hit.transform, &root.transform());
    // The root stands at z = 5, so the near face of each child is at 4.5.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_EQ(leftBox->attachedRigidbody(), rb);
    // Layers are per collider, not per body.
    EXPECT_FALSE(Physics::Raycast({-1, 0, 0}, Vector3::Forward(), 10.0f, LayerMask::GetMask("Enemie")));
    EXPECT_TRUE(Physics::Raycast({1, 0, 0}, Vector3::Forward(), 10.0f, LayerMask::GetMask("Enemie")));
}

TEST_F(QueryTest, ColliderOwnQueries) {
    // Turned 45 degrees about y, the box points an edge at -x. That edge is half a diagonal,
    // sqrt(2), from the centre, so a ray from x = -5 travels about 3.586.
    BoxCollider& box = StaticBox(world(), "turned", {0, 5, 0}, {2, 2, 2});
    box.transform().SetRotation(Quaternion::Euler(0, 45, 0));
    RaycastHit hit;
    // Its own raycast ignores layers and everything else in the way.
    ASSERT_TRUE(box.Raycast(Ray({-5, 5, 0}, Vector3::Right()), hit, 20));
    EXPECT_NEAR(hit.distance, 5.0f - std::sqrt(2.0f), 1e-3f);
    // The box top is at y = 6, so a ray at 7 passes over it.
    EXPECT_FALSE(box.Raycast(Ray({-5, 7, 0}, Vector3::Right()), hit, 20));

    const Bounds b = box.bounds();
    // Bounds are aligned to the world axes: they widen to hold the turned box in x but keep the
    // half height of 1.
    EXPECT_NEAR(b.extents.x, std::sqrt(2.0f), 1e-3f);
    EXPECT_NEAR(b.extents.y, 1.0f, 1e-3f);
    // Inside: the point itself; outside: on the surface.
    EXPECT_EQ(box.ClosestPoint({0, 5.5f, 0}), Vector3(0, 5.5f, 0));
    const Vector3 onTop = box.ClosestPoint({0.2f, 9, 0});
    EXPECT_NEAR(onTop.y, 6.0f, 1e-4f);

    auto& capsule = *world().CreateObject("cap").AddComponent<CapsuleCollider>();
    capsule.SetHeight(4);
    // Direction 0 lays the capsule along x. The height is the full length with the round ends
    // included, so the tip is at 4 / 2 = 2.
    capsule.SetDirection(0);
    const Vector3 side = capsule.ClosestPoint({5, 0, 0});
    EXPECT_NEAR(side.x, 2.0f, 1e-4f);

    auto& mesh = *world().CreateObject("hull").AddComponent<MeshCollider>();
    mesh.transform().SetPosition({0, -5, 0});
    mesh.SetConvex(true);
    // The corners of a cube with half size 1, centred at y = -5. A ray from z = -10 meets the face
    // at z = -1 after 9 units.
    mesh.SetPoints({{-1, -1, -1}, {1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {-1, -1, 1}, {1, -1, 1}, {-1, 1, 1}, {1, 1, 1}});
    ASSERT_TRUE(Physics::Raycast({0, -5, -10}, Vector3::Forward(), hit));
    EXPECT_EQ(hit.collider, &mesh);
    EXPECT_NEAR(hit.distance, 9.0f, 0.02f);  // within the hull's margin
    EXPECT_NEAR(mesh.ClosestPoint({0, -5, 4}).z, 1.0f, 0.02f);
}

// Each change is queried straight away with no step between, so moving, disabling, resizing and
// scaling must all reach the query at once.
TEST_F(QueryTest, QueriesFollowComponentsAndTransforms) {
    BoxCollider& box = StaticBox(world(), "mover", {0, 0, 5}, Vector3::One());
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::Forward()));
    box.transform().SetPosition({0, 3, 5});
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::Forward()));
    EXPECT_TRUE(Physics::Raycast({0, 3, 0}, Vector3::Forward()));
    box.SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 3, 0}, Vector3::Forward()));
    box.SetEnabled(true);
    // A depth of 4 centred at z = 5 puts the near face at 3. Halving the z scale below makes the
    // depth 2 and moves that face to 4.
    box.SetSize({1, 1, 4});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 3, 0}, Vector3::Forward(), hit));
    EXPECT_NEAR(hit.distance, 3.0f, 1e-3f);
    box.transform().SetLocalScale({1, 1, 0.5f});
    ASSERT_TRUE(Physics::Raycast({0, 3, 0}, Vector3::Forward(), hit));
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
    world().Destroy(box.gameObject());
    // The box is checked only after a frame has run; what a query returns between Destroy and that
    // frame isn't pinned here.
    world().StepFrames(1);
    EXPECT_FALSE(Physics::Raycast({0, 3, 0}, Vector3::Forward()));
}

TEST(LayerMaskTest, NamesAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    // Only a lower limit is checked here, so the exact index of this layer may change.
    EXPECT_GE(LayerMask::NameToLayer("Player"), 6);
    EXPECT_EQ(LayerMask::NameToLayer("RAGDOLL"), 23);
    EXPECT_EQ(LayerMask::NameToLayer("GROUND"), 25);
    EXPECT_EQ(LayerMask::NameToLayer("nope"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::LayerToName(4), "Water");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    // The unknown name adds no bit, so the mask is 1 + 16 = 17. Its -1 index must not be used as a
    // shift count.
    EXPECT_EQ(LayerMask::GetMask("Default", "Water", "nope"), (1 << 0) | (1 << 4));
    const LayerMask mask = LayerMask::GetMask("Enemie");
    EXPECT_EQ(static_cast<int>(mask), 1 << LayerMask::NameToLayer("Enemie"));
}

}  // namespace
}  // namespace platform
