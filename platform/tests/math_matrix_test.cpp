#include <gtest/gtest.h>

#include "platform/math/matrix4x4.h"

namespace platform {
namespace {

::testing::AssertionResult NearMatrix(const Matrix4x4& a, const Matrix4x4& b,
                                      float tolerance = 1e-4f) {
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            if (Mathf::Abs(a(r, c) - b(r, c)) > tolerance) {
                return ::testing::AssertionFailure()
                       << "(" << r << "," << c << "): " << a(r, c) << " vs " << b(r, c);
            }
        }
    }
    return ::testing::AssertionSuccess();
}

struct Pose {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

const Pose kPoses[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {{1, 2, 3}, {30, 40, 50}, {1, 1, 1}},
    {{-5, 0.5f, 8}, {10, 200, 300}, {2, 3, 0.5f}},
    {{100, -20, 3}, {85, 0, 15}, {0.1f, 7, 1}},
};

TEST(MathMatrixTrs, TimesInverseIsIdentity) {
    for (const Pose& p : kPoses) {
        const Matrix4x4 m = Matrix4x4::TRS(p.position, Quaternion::Euler(p.euler), p.scale);
        EXPECT_TRUE(NearMatrix(m * m.Inverse(), Matrix4x4::Identity()));
        EXPECT_TRUE(NearMatrix(m.Inverse() * m, Matrix4x4::Identity()));
    }
}

TEST(MathMatrixTrs, MatchesScaleThenRotateThenTranslate) {
    const Vector3 point{0.3f, -2, 4};
    for (const Pose& p : kPoses) {
        const Quaternion q = Quaternion::Euler(p.euler);
        const Matrix4x4 m = Matrix4x4::TRS(p.position, q, p.scale);
        const Vector3 expected = p.position + q * Vector3::Scale(p.scale, point);
        EXPECT_EQ(m.MultiplyPoint3x4(point), expected);
        EXPECT_EQ(m.MultiplyPoint(point), expected);
        EXPECT_EQ(m.MultiplyVector(point), q * Vector3::Scale(p.scale, point));
        EXPECT_TRUE(NearMatrix(m, Matrix4x4::Translate(p.position) * Matrix4x4::Rotate(q) *
                                      Matrix4x4::Scale(p.scale)));
        // Decomposition gives the parts back.
        EXPECT_EQ(m.GetPosition(), p.position);
        EXPECT_LT(Quaternion::Angle(m.rotation(), q), 0.01f);
        EXPECT_EQ(m.lossyScale(), p.scale);
    }
}

TEST(MathMatrixLayout, ColumnMajorStorage) {
    const Matrix4x4 t = Matrix4x4::Translate(Vector3{7, 8, 9});
    EXPECT_FLOAT_EQ(t.m[12], 7.0f);
    EXPECT_FLOAT_EQ(t(1, 3), 8.0f);
    EXPECT_EQ(t.GetColumn(3), (Vector4{7, 8, 9, 1}));
    EXPECT_EQ(t.GetRow(2), (Vector4{0, 0, 1, 9}));
    EXPECT_EQ(t.Transpose().GetRow(3), (Vector4{7, 8, 9, 1}));
    EXPECT_FLOAT_EQ(Matrix4x4::Scale(Vector3{2, 3, 4}).Determinant(), 24.0f);
    EXPECT_TRUE(Matrix4x4::Identity().IsIdentity());
    EXPECT_EQ(t * Vector4(1, 1, 1, 1), (Vector4{8, 9, 10, 1}));
}

TEST(MathMatrixInverse, GeneralAndSingular) {
    Matrix4x4 m = Matrix4x4::Perspective(60, 1.5f, 0.3f, 1000);
    EXPECT_TRUE(NearMatrix(m * m.Inverse(), Matrix4x4::Identity(), 1e-3f));
    m = Matrix4x4::FromColumns({1, 2, 0, 0}, {3, 1, 4, 0}, {0, 5, 2, 1}, {1, 0, 0, 3});
    EXPECT_TRUE(NearMatrix(m * m.Inverse(), Matrix4x4::Identity()));
    EXPECT_EQ(Matrix4x4::Scale(Vector3{1, 0, 1}).Inverse(), Matrix4x4::Zero());
}

TEST(MathMatrixProjection, PerspectiveAndOrthoMapToClipCube) {
    const Matrix4x4 p = Matrix4x4::Perspective(90, 2.0f, 1.0f, 100.0f);
    // View space looks down -Z.
    EXPECT_EQ(p.MultiplyPoint(Vector3{0, 0, -1}), (Vector3{0, 0, -1}));
    EXPECT_EQ(p.MultiplyPoint(Vector3{0, 0, -100}), (Vector3{0, 0, 1}));
    const Vector3 corner = p.MultiplyPoint(Vector3{2, 1, -1});  // tan(45) = 1, aspect 2
    EXPECT_NEAR(corner.x, 1.0f, 1e-5f);
    EXPECT_NEAR(corner.y, 1.0f, 1e-5f);

    const Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -2, 2, 0.5f, 10);
    EXPECT_EQ(o.MultiplyPoint(Vector3{4, -2, -0.5f}), (Vector3{1, -1, -1}));
    EXPECT_EQ(o.MultiplyPoint(Vector3{0, 0, -10}), (Vector3{0, 0, 1}));
}

TEST(MathMatrixLookAt, PlacesObjectFacingTarget) {
    const Vector3 from{1, 2, 3};
    const Matrix4x4 m = Matrix4x4::LookAt(from, Vector3{1, 2, 10}, Vector3::Up());
    EXPECT_EQ(m.GetPosition(), from);
    EXPECT_EQ(m.MultiplyVector(Vector3::Forward()), Vector3::Forward());
    const Matrix4x4 side = Matrix4x4::LookAt(Vector3::Zero(), Vector3{5, 0, 0}, Vector3::Up());
    EXPECT_EQ(side.MultiplyPoint(Vector3::Forward()), Vector3::Right());
}

}  // namespace
}  // namespace platform
