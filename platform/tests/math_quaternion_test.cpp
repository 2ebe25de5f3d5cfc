#include <gtest/gtest.h>

#include "platform/math/quaternion.h"

namespace platform {
namespace {

// q and -q are the same rotation; == tells them apart, so compare by angle.
::testing::AssertionResult SameRotation(const Quaternion& a, const Quaternion& b) {
    const float angle = Quaternion::Angle(a, b);
    if (angle < 0.01f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "rotations differ by " << angle << " degrees";
}

TEST(MathQuaternionEuler, RotatesAxesLeftHanded) {
    const struct {
        Vector3 euler, in, out;
    } cases[] = {
        {{0, 90, 0}, Vector3::Forward(), Vector3::Right()},
        {{90, 0, 0}, Vector3::Forward(), Vector3::Down()},
        {{0, 0, 90}, Vector3::Right(), Vector3::Up()},
        {{0, -90, 0}, Vector3::Forward(), Vector3::Left()},
        {{0, 180, 0}, Vector3::Right(), Vector3::Left()},
        // Order: Z, then X, then Y.
        {{90, 90, 0}, Vector3::Forward(), Vector3::Down()},
        {{0, 90, 90}, Vector3::Up(), Vector3::Forward()},
        {{90, 0, 90}, Vector3::Up(), Vector3::Left()},
    };
    for (const auto& c : cases) {
        const Vector3 got = Quaternion::Euler(c.euler) * c.in;
        EXPECT_EQ(got, c.out) << "euler " << c.euler.x << "," << c.euler.y << "," << c.euler.z
                              << " gave " << got.x << "," << got.y << "," << got.z;
    }
    EXPECT_EQ(
        Quaternion::Euler(30, 40, 50),
        Quaternion::Euler(0, 40, 0) * Quaternion::Euler(30, 0, 0) * Quaternion::Euler(0, 0, 50));
}

TEST(MathQuaternionEuler, ReadsBackInZeroTo360) {
    const struct {
        Vector3 in, out;
    } cases[] = {
        {{30, 40, 50}, {30, 40, 50}},
        {{10, 200, 300}, {10, 200, 300}},
        {{-10, 0, 0}, {350, 0, 0}},
        {{0, -90, 0}, {0, 270, 0}},
        {{0, 0, -45}, {0, 0, 315}},
        {{0, 450, 0}, {0, 90, 0}},
        {{-80, 359, 1}, {280, 359, 1}},
        {{0, 0, 0}, {0, 0, 0}},
        // Past 90 degrees of pitch the same rotation is read back the other way round.
        {{120, 0, 0}, {60, 180, 180}},
    };
    for (const auto& c : cases) {
        const Vector3 e = Quaternion::Euler(c.in).EulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f);
            EXPECT_LT(e[i], 360.0f);
            EXPECT_NEAR(Mathf::DeltaAngle(e[i], c.out[i]), 0.0f, 2e-3f)
                << "axis " << i << " of " << c.in.x << "," << c.in.y << "," << c.in.z << " read "
                << e[i];
        }
    }
}

TEST(MathQuaternionEuler, RoundTripsIncludingGimbalLock) {
    const Vector3 cases[] = {
        {90, 30, 0}, {-90, 10, 20}, {89.9f, 45, 45}, {45, 45, 45}, {170, 250, 330}};
    for (const Vector3& in : cases) {
        const Quaternion q = Quaternion::Euler(in);
        EXPECT_TRUE(SameRotation(Quaternion::Euler(q.EulerAngles()), q))
            << in.x << "," << in.y << "," << in.z;
    }
}

TEST(MathQuaternionLookRotation, PointsForwardAndKeepsUp) {
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Forward()), Quaternion::Identity());
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
    EXPECT_TRUE(
        SameRotation(Quaternion::LookRotation(Vector3::Right()), Quaternion::Euler(0, 90, 0)));
    EXPECT_TRUE(
        SameRotation(Quaternion::LookRotation(Vector3::Back()), Quaternion::Euler(0, 180, 0)));

    const Vector3 dirs[] = {{1, 2, 3}, {-4, 0.5f, -1}, {0, -1, 0.01f}, {0, 1, 0}, {0, -3, 0}};
    for (const Vector3& d : dirs) {
        const Quaternion q = Quaternion::LookRotation(d);
        EXPECT_EQ(q * Vector3::Forward(), d.Normalized());
        const Vector3 up = q * Vector3::Up();
        EXPECT_NEAR(Vector3::Dot(up, d.Normalized()), 0.0f, 1e-5f);
        if (Mathf::Abs(d.Normalized().y) < 0.99f) {
            EXPECT_GT(up.y, 0.0f);
        }
    }
    const Quaternion rolled = Quaternion::LookRotation(Vector3::Forward(), Vector3::Right());
    EXPECT_EQ(rolled * Vector3::Up(), Vector3::Right());
}

TEST(MathQuaternionFromTo, MapsFromOntoTo) {
    const struct {
        Vector3 from, to;
    } cases[] = {
        {Vector3::Up(), Vector3::Right()},     {Vector3::Forward(), Vector3::Forward() * 5.0f},
        {Vector3::Forward(), Vector3::Back()}, {Vector3::Right(), Vector3::Left()},
        {Vector3{1, 2, 3}, Vector3{-3, 0, 1}}, {Vector3::Up(), Vector3::Down()}};
    for (const auto& c : cases) {
        const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        EXPECT_EQ(q * c.from.Normalized(), c.to.Normalized());
        EXPECT_NEAR(Quaternion::Angle(q, Quaternion::Identity()), Vector3::Angle(c.from, c.to),
                    1e-3f);
    }
}

TEST(MathQuaternionInterpolation, SlerpLerpRotateTowards) {
    const Quaternion a = Quaternion::Identity();
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 3.0f), b));
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0)));
    // The negated target is the same rotation: still the short way round.
    const Quaternion negB{-b.x, -b.y, -b.z, -b.w};
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0)));
    // Slerp keeps constant angular speed.
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, Quaternion::Euler(0, 160, 0), 0.25f)),
                40.0f, 1e-2f);

    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(a, b, 30.0f), Quaternion::Euler(0, 30, 0)));
    EXPECT_EQ(Quaternion::RotateTowards(a, b, 200.0f), b);
}

TEST(MathQuaternionBasics, AngleAxisInverseAngle) {
    const Quaternion q = Quaternion::AngleAxis(90.0f, Vector3::Up());
    EXPECT_EQ(q, Quaternion::Euler(0, 90, 0));
    float angle = 0.0f;
    Vector3 axis;
    Quaternion::AngleAxis(70.0f, Vector3{1, 1, 0}).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 70.0f, 1e-3f);
    EXPECT_EQ(axis, (Vector3{1, 1, 0}).Normalized());
    EXPECT_EQ(Quaternion::AngleAxis(45.0f, Vector3::Zero()), Quaternion::Identity());

    const Quaternion r = Quaternion::Euler(10, 20, 30);
    EXPECT_EQ(r * Quaternion::Inverse(r), Quaternion::Identity());
    EXPECT_EQ(Quaternion::Inverse(r) * (r * Vector3{1, 2, 3}), (Vector3{1, 2, 3}));
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), q), 90.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(r, Quaternion{-r.x, -r.y, -r.z, -r.w}), 0.0f, 1e-3f);
    EXPECT_NE(r, (Quaternion{-r.x, -r.y, -r.z, -r.w}));
    EXPECT_EQ((Quaternion{0, 0, 0, 2}).Normalized(), Quaternion::Identity());
}

}  // namespace
}  // namespace platform
