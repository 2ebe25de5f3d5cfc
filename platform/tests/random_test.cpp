#include "platform/core/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/math/quaternion.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace platform {
namespace {

TEST(RandomTest, SeedGivesPinnedSequence) {
    // Pinned so a change in seeding or stepping (which would change every
    // replay and every recorded test run) is caught.
    Random r(42);
    const uint32_t expected[] = {4076870683u, 2922739962u, 1700172395u, 2620808347u, 1864723394u};
    for (uint32_t e : expected) EXPECT_EQ(r.NextUInt(), e);

    Random zero(0);
    const uint32_t expectedZero[] = {1900725526u, 1900725046u, 559298752u, 107093222u, 556206921u};
    for (uint32_t e : expectedZero) EXPECT_EQ(zero.NextUInt(), e);
}

TEST(RandomTest, StateRestoresAndSameSeedRepeats) {
    Random a(1234), b(1234);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
    const Random::State saved = a.state();
    const float v1 = a.Value();
    const int i1 = a.Range(-5, 5);
    a.SetState(saved);
    EXPECT_EQ(a.Value(), v1);
    EXPECT_EQ(a.Range(-5, 5), i1);
    a.InitState(1234);
    Random c(1234);
    EXPECT_EQ(a.state(), c.state());
}

TEST(RandomTest, IntRangeEnds) {
    Random r(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = r.Range(3, 8);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 8);  // upper bound never returned
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(r.Range(4, 4), 4);
    // Reversed bounds draw from (max, min].
    std::set<int> reversed;
    for (int i = 0; i < 2000; ++i) reversed.insert(r.Range(8, 3));
    EXPECT_EQ(reversed, (std::set<int>{4, 5, 6, 7, 8}));
    // The full int span does not overflow: draws stay below the excluded top
    // and reach both halves.
    bool negative = false, positive = false;
    for (int i = 0; i < 100; ++i) {
        const int v = r.Range(INT32_MIN, INT32_MAX);
        ASSERT_LT(v, INT32_MAX);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(RandomTest, FloatRangeIsInclusiveByConstruction) {
    // Value() is (bits & 0x7FFFFF) / 0x7FFFFF: states giving both extremes.
    Random r;
    r.SetState({0, 0, 0, 0});  // next output 0
    EXPECT_EQ(r.Value(), 0.0f);
    r.SetState({0, 0, 0, 0});
    EXPECT_EQ(r.Range(2.5f, 7.25f), 2.5f);
    // With s0 = 0 the next output is s3 ^ (s3 >> 19): 0x7FFFF0 ^ 0xF sets all 23 low bits.
    r.SetState({0, 0, 0, 0x7FFFF0});
    const uint32_t next = Random(r).NextUInt();
    ASSERT_EQ(next & 0x7FFFFFu, 0x7FFFFFu);
    EXPECT_EQ(Random(r).Value(), 1.0f);
    EXPECT_EQ(r.Range(2.5f, 7.25f), 7.25f);

    Random s(99);
    for (int i = 0; i < 1000; ++i) {
        const float v = s.Range(-1.5f, 3.0f);
        ASSERT_GE(v, -1.5f);
        ASSERT_LE(v, 3.0f);
    }
}

TEST(RandomTest, GeometricDrawsStayInShape) {
    Random r(5);
    for (int i = 0; i < 500; ++i) {
        const Vector3 on = r.OnUnitSphere();
        ASSERT_NEAR(std::sqrt(on.x * on.x + on.y * on.y + on.z * on.z), 1.0f, 1e-5f);
        const Vector3 in = r.InsideUnitSphere();
        ASSERT_LE(in.x * in.x + in.y * in.y + in.z * in.z, 1.0f + 1e-5f);
        const Vector2 c = r.InsideUnitCircle();
        ASSERT_LE(c.x * c.x + c.y * c.y, 1.0f + 1e-5f);
        const Quaternion q = r.RotationUniform();
        ASSERT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0f, 1e-5f);
    }
    // Fixed draw counts: equal seeds stay in step across mixed calls.
    Random a(11), b(11);
    (void)a.InsideUnitSphere();
    (void)b.InsideUnitSphere();
    EXPECT_EQ(a.state(), b.state());
}

}  // namespace
}  // namespace platform
