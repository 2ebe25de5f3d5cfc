// The rope-arrow mode's arithmetic: key heights, the row's move at the
// tower, the rope's points and the tube built along them.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bonus/level2/cylinder_generator.h"
#include "bonus/level2/rope_path.h"
#include "platform/core/random.h"
#include "platform/render/mesh.h"

namespace {

using namespace BonusLevel2;
using platform::Vector3;

// The heights depend on the seed, so the test checks the rules they keep over 400 seeds rather
// than exact values.
TEST(RopeKeyHeights, NeverTwoZerosInARowAndEachInItsBand) {
    int zeros = 0;
    for (std::uint32_t seed = 0; seed < 400; ++seed) {
        platform::Random random(seed);
        const auto h = RopePath::KeyHeights(random, 4);
        ASSERT_EQ(h.size(), 4u);
        EXPECT_EQ(h[0], 0);
        for (std::size_t k = 1; k < h.size(); ++k) {
            EXPECT_FALSE(h[k] == 0 && h[k - 1] == 0) << seed;
            if (h[k] == 0) {
                ++zeros;
                continue;
            }
            // The band follows the parity of the place: 1 and 3 hang low, 2 hangs high.
            const float lo = k % 2 == 1 ? -0.4f : 0.3f, hi = k % 2 == 1 ? -0.3f : 0.4f;
            EXPECT_GE(h[k], lo) << seed << " " << k;
            EXPECT_LE(h[k], hi) << seed << " " << k;
        }
        EXPECT_NE(h[1], 0);  // the first is 0: the second never is
    }
    // Without at least one zero, the check for two in a row would pass without testing anything.
    EXPECT_GT(zeros, 0);
}

// Each expected move is the number of cannons still ahead in the row, so the last is 0. A lone
// cannon stays while the archer still moves by 1.
TEST(RopeTowerHit, TheRowClosesUpTowardTheLastCannon) {
    struct Row {
        int cannons;
        std::vector<float> moves;
        float archer;
    };
    const Row rows[] = {{1, {0}, 1}, {2, {1, 0}, 2}, {3, {2, 1, 0}, 3}, {4, {3, 2, 1, 0}, 4}};
    for (const Row& r : rows) {
        const auto hit = RopePath::TowerHitMoves(r.cannons);
        EXPECT_EQ(hit.cannons, r.moves) << r.cannons;
        EXPECT_FLOAT_EQ(hit.archerAndTower, r.archer) << r.cannons;
    }
}

TEST(RopePoints, IndexByDepthAndClampedLookups) {
    const std::vector<Vector3> rope{{0, 6, 0}, {0, 6, 0.3f}, {0, 6, 0.6f}, {0, 6, 1.0f}};
    // A point exactly at z is not below it, so 0 gives -1. The value 0.45 looks like a tie between
    // 0.3 and 0.6, but as floats it lies slightly nearer to 0.3, hence index 1.
    const std::pair<float, int> cases[] = {{-1, -1}, {0, -1}, {0.1f, 0}, {0.2f, 1}, {0.45f, 1},
                                           {0.5f, 2}, {0.75f, 2}, {0.85f, 3}, {5, 3}};
    for (const auto& [z, index] : cases) EXPECT_EQ(RopePath::GetRopeIndex(rope, z), index) << z;
    EXPECT_FLOAT_EQ(RopePath::GetRopeZPoint(rope, -1), 0);  // a key not yet on the rope
    EXPECT_FLOAT_EQ(RopePath::GetRopeZPoint(rope, 9), 1.0f);
    EXPECT_FLOAT_EQ(RopePath::GetRopePoint({}, 2).z, 0);
}

// The shift fades along the stretch: the first point moves by the full 2, the middle one by 1 and
// the one at 10 not at all. The point at 14 is beyond the last cannon and keeps its place.
TEST(RopePoints, TheZOffsetStretchesUpToTheLastCannon) {
    std::vector<Vector3> rope{{0, 0, 0}, {0, 0, 5}, {0, 0, 10}, {0, 0, 14}};
    RopePath::UpdateRopeZOffset(rope, 2, 10);
    EXPECT_FLOAT_EQ(rope[0].z, 2);
    EXPECT_FLOAT_EQ(rope[1].z, 6);
    EXPECT_FLOAT_EQ(rope[2].z, 10);
    EXPECT_FLOAT_EQ(rope[3].z, 14);
    // A stretch of one depth moves whole instead of dividing by zero.
    std::vector<Vector3> still{{0, 0, 3}, {0, 0, 3}};
    RopePath::UpdateRopeZOffset(still, 1, 5);
    EXPECT_FLOAT_EQ(still[0].z, 4);
    EXPECT_FLOAT_EQ(still[1].z, 4);
}

// Each point carries a ring of 10 vertices, and each span joins two rings with 10 quads, or 20
// triangles of 3 indices. For n = 3 that makes 30 vertices and 120 indices.
TEST(RopeTube, TenSidesAPointAndTwentyTrianglesASpan) {
    for (const int n : {2, 3, 10, 200}) {
        std::vector<Vector3> points;
        for (int i = 0; i < n; ++i) points.push_back({0, 6 + 0.2f * std::sin(0.3f * i), 0.3f * i});
        std::shared_ptr<platform::Mesh> mesh;
        CylinderGenerator::CreateMesh(mesh, points, 10, 0.03f);
        ASSERT_TRUE(mesh);
        EXPECT_TRUE(mesh->IsDynamic());
        EXPECT_EQ(mesh->vertices.size(), static_cast<std::size_t>(10 * n)) << n;
        EXPECT_EQ(mesh->triangles.size(), static_cast<std::size_t>(3 * 20 * (n - 1))) << n;
        // The path runs at x = 0, so no vertex may lie further out than the radius of 0.03 plus a
        // little slack. The conditional turns a breach into 1, which fails against 0.
        for (const Vector3& v : mesh->vertices) EXPECT_NEAR(std::abs(v.x) <= 0.031f ? 0 : 1, 0, 0) << n;
    }
}

// Two equal neighbours give a direction of zero length, which can't be normalised. The repeats sit
// at the start and in the middle, and the vertices must still be finite and within the radius of
// the path at y = 6.
TEST(RopeTube, CoincidentPointsKeepAFiniteFrame) {
    const std::vector<Vector3> points{{0, 6, 0}, {0, 6, 0}, {0, 6, 0.3f}, {0, 6, 0.3f}, {0, 6, 0.6f}};
    std::shared_ptr<platform::Mesh> mesh;
    CylinderGenerator::CreateMesh(mesh, points, 10, 0.03f);
    for (const Vector3& v : mesh->vertices) {
        EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
        EXPECT_LE(std::abs(v.y - 6), 0.031f);
    }
    for (const auto& frame : CylinderGenerator::CalcNormals(points))
        EXPECT_NEAR(frame.normal.Magnitude(), 1, 1e-4f);
}

}  // namespace
