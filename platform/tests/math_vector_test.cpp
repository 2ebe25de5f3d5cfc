#include <gtest/gtest.h>

#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/math/vector4.h"

namespace platform {
namespace {

TEST(MathVectorEquality, UsesSquaredDistanceThreshold) {
    const Vector3 a{1.0f, 2.0f, 3.0f};
    EXPECT_EQ(a, (Vector3{1.000003f, 2.0f, 3.0f}));
    EXPECT_EQ(a, (Vector3{1.000002f, 2.000002f, 3.000002f}));
    EXPECT_NE(a, (Vector3{1.00002f, 2.0f, 3.0f}));
    EXPECT_NE(a, (Vector3{1.0f, 2.0f, 3.001f}));
    EXPECT_EQ((Vector2{0.0f, 0.0f}), (Vector2{3e-6f, 0.0f}));
    EXPECT_NE((Vector2{0.0f, 0.0f}), (Vector2{2e-5f, 0.0f}));
    EXPECT_NE((Vector4{0, 0, 0, 0}), (Vector4{0, 0, 0, 2e-5f}));
}

TEST(MathVectorNormalize, TinyVectorsBecomeZero) {
    EXPECT_EQ((Vector3{3, 0, 4}).Normalized(), (Vector3{0.6f, 0, 0.8f}));
    EXPECT_EQ((Vector3{1e-6f, 0, 0}).Normalized(), Vector3::Zero());
    EXPECT_EQ((Vector2{1e-6f, 0}).Normalized(), Vector2::Zero());
    Vector3 v{0, -5, 0};
    v.Normalize();
    EXPECT_EQ(v, Vector3::Down());
}

TEST(MathVectorBasics, OperatorsAndConversions) {
    const Vector3 a{1, 2, 3};
    EXPECT_EQ(a * 2.0f, (Vector3{2, 4, 6}));
    EXPECT_EQ(2.0f * a, a + a);
    EXPECT_EQ(a / 2.0f, (Vector3{0.5f, 1, 1.5f}));
    EXPECT_EQ(-a, Vector3::Zero() - a);
    EXPECT_FLOAT_EQ(a[2], 3.0f);
    EXPECT_THROW((void)a[3], std::out_of_range);
    EXPECT_EQ((Vector2{2, 3}) * (Vector2{4, 5}), (Vector2{8, 15}));

    const Vector2 flat = a;
    EXPECT_EQ(flat, (Vector2{1, 2}));
    const Vector3 back = flat;
    EXPECT_EQ(back, (Vector3{1, 2, 0}));
    const Vector4 v4 = a;
    EXPECT_FLOAT_EQ(v4.w, 0.0f);
    EXPECT_EQ(static_cast<Vector3>(v4), a);
}

TEST(MathVectorCross, LeftHandedAxes) {
    EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
    EXPECT_EQ(Vector3::Cross(Vector3::Forward(), Vector3::Right()), Vector3::Up());
    EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
}

TEST(MathVectorAngles, UnsignedAndSigned) {
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Forward(), Vector3::Right()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Forward(), Vector3::Back()), 180.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Zero(), Vector3::Right()), 0.0f);
    // Turning from forward to right is clockwise seen from above: positive about +Y.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()),
                    90.0f);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Forward(), Vector3::Left(), Vector3::Up()),
                    -90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::Right(), Vector2::Up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::Up(), Vector2::Right()), -90.0f);
    EXPECT_EQ(Vector2::Perpendicular(Vector2::Right()), Vector2::Up());
}

TEST(MathVectorProjection, ProjectPlaneReflectClamp) {
    const Vector3 v{3, 4, 5};
    EXPECT_EQ(Vector3::Project(v, Vector3{0, 2, 0}), (Vector3{0, 4, 0}));
    EXPECT_EQ(Vector3::Project(v, Vector3::Zero()), Vector3::Zero());
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::Up()), (Vector3{3, 0, 5}));
    EXPECT_EQ(Vector3::Reflect(Vector3{1, -1, 0}, Vector3::Up()), (Vector3{1, 1, 0}));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3{0, 0, 10}, 2), (Vector3{0, 0, 2}));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3{0, 0, 1}, 2), (Vector3{0, 0, 1}));
    EXPECT_EQ(Vector3::Scale(v, Vector3{2, 0, -1}), (Vector3{6, 0, -5}));
    EXPECT_EQ(Vector3::Min(v, Vector3{5, 0, 5}), (Vector3{3, 0, 5}));
}

TEST(MathVectorMoveTowards, ReachesTargetWithoutOvershoot) {
    const Vector3 target{3, 0, 4};
    Vector3 p = Vector3::Zero();
    for (int i = 0; i < 6; ++i) {
        p = Vector3::MoveTowards(p, target, 1.0f);
        EXPECT_LE(Vector3::Distance(Vector3::Zero(), p), 5.0f + 1e-5f);
    }
    EXPECT_EQ(p, target);
    EXPECT_EQ(Vector3::MoveTowards(Vector3::Zero(), target, 2.0f), (Vector3{1.2f, 0, 1.6f}));
    EXPECT_EQ(Vector2::MoveTowards(Vector2::Zero(), Vector2{0, 10}, 3.0f), (Vector2{0, 3}));
}

TEST(MathVectorLerp, ClampedAndUnclamped) {
    EXPECT_EQ(Vector3::Lerp(Vector3::Zero(), Vector3::One(), 2.0f), Vector3::One());
    EXPECT_EQ(Vector3::LerpUnclamped(Vector3::Zero(), Vector3::One(), 2.0f), Vector3::One() * 2.0f);
}

TEST(MathVectorSlerp, FollowsArcAndBlendsLength) {
    const Vector3 half = Vector3::Slerp(Vector3::Right(), Vector3::Forward() * 3.0f, 0.5f);
    EXPECT_NEAR(half.Magnitude(), 2.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Angle(half, Vector3::Right()), 45.0f, 1e-3f);
    // Opposite vectors still pass through a perpendicular direction.
    const Vector3 opposite = Vector3::Slerp(Vector3::Right(), Vector3::Left(), 0.5f);
    EXPECT_NEAR(Vector3::Angle(opposite, Vector3::Right()), 90.0f, 1e-3f);
    EXPECT_EQ(Vector3::Slerp(Vector3::Right(), Vector3::Up(), 5.0f), Vector3::Up());
}

TEST(MathVectorRotateTowards, LimitsAngleAndLength) {
    const float quarter = Mathf::PI / 2.0f;
    const Vector3 r =
        Vector3::RotateTowards(Vector3::Forward(), Vector3::Right() * 4.0f, quarter / 3.0f, 1.0f);
    EXPECT_NEAR(Vector3::Angle(r, Vector3::Forward()), 30.0f, 1e-3f);
    EXPECT_NEAR(r.Magnitude(), 2.0f, 1e-5f);
    EXPECT_EQ(Vector3::RotateTowards(Vector3::Forward(), Vector3::Right(), 10.0f, 10.0f),
              Vector3::Right());
}

TEST(MathVectorSmoothDamp, ConvergesWithoutOvershoot) {
    const Vector3 target{10, -2, 5};
    Vector3 p = Vector3::Zero();
    Vector3 velocity;
    float lastDistance = Vector3::Distance(p, target);
    for (int i = 0; i < 600; ++i) {
        p = Vector3::SmoothDamp(p, target, velocity, 0.25f, 30.0f, 1.0f / 60.0f);
        const float d = Vector3::Distance(p, target);
        EXPECT_LE(d, lastDistance + 1e-5f) << i;
        // Stays on the segment: never past the target.
        EXPECT_GE(Vector3::Dot(target - p, target), -1e-4f) << i;
        lastDistance = d;
    }
    EXPECT_LT(lastDistance, 1e-3f);

    Vector2 p2{0, 0};
    Vector2 v2;
    for (int i = 0; i < 600; ++i)
        p2 = Vector2::SmoothDamp(p2, Vector2{1, 1}, v2, 0.1f, Mathf::Infinity, 0.02f);
    EXPECT_EQ(p2, (Vector2{1, 1}));
}

TEST(MathVectorOrthoNormalize, MakesPerpendicularUnitPair) {
    Vector3 n{0, 2, 0};
    Vector3 t{1, 1, 0};
    Vector3::OrthoNormalize(n, t);
    EXPECT_EQ(n, Vector3::Up());
    EXPECT_EQ(t, Vector3::Right());
}

}  // namespace
}  // namespace platform
