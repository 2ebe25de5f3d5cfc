/*
 * A 4x4 float matrix for transforms and projections, with element access, factories, point and
 * vector transforms, and products. Nearly all element access goes through operator(), which hides
 * the column-major storage. The factories start from a zero or identity matrix and fill in what
 * differs. Transforms chain from right to left, matching the column-vector convention.
 */
#pragma once

#include <algorithm>
#include <cstddef>

#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/math/vector4.h"

namespace platform {

// Column-major: m[col * 4 + row]. Column vectors, so points are transformed as M * p.
struct Matrix4x4 {
    // A new matrix is all zeros, not the identity; Scale and Perspective count on this for the
    // entries they do not set.
    float m[16]{};

    // Takes the row first although storage runs by column: (0, 3) is m[12], the x translation.
    // Indices are not checked and must be 0 to 3.
    [[nodiscard]] constexpr float& operator()(int row, int col) {
        return m[static_cast<std::size_t>(col * 4 + row)];
    }
    [[nodiscard]] constexpr float operator()(int row, int col) const {
        return m[static_cast<std::size_t>(col * 4 + row)];
    }

    [[nodiscard]] static constexpr Matrix4x4 Zero() { return {}; }
    [[nodiscard]] static constexpr Matrix4x4 Identity() {
        Matrix4x4 r;
        // These four are the diagonal, five apart because each step moves one column and one row.
        r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
        return r;
    }
    // Columns given as the four vectors.
    [[nodiscard]] static constexpr Matrix4x4 FromColumns(const Vector4& c0, const Vector4& c1,
                                                         const Vector4& c2, const Vector4& c3) {
        Matrix4x4 r;
        r.SetColumn(0, c0);
        r.SetColumn(1, c1);
        r.SetColumn(2, c2);
        r.SetColumn(3, c3);
        return r;
    }

    // Applies scale first, then rotation, then translation, and normalizes `rot` itself. A unit
    // point on x with scale 2, no rotation and position (5, 0, 0) lands at x = 7.
    [[nodiscard]] static Matrix4x4 TRS(const Vector3& pos, const Quaternion& rot,
                                       const Vector3& scale);
    [[nodiscard]] static constexpr Matrix4x4 Translate(const Vector3& v) {
        Matrix4x4 r = Identity();
        r(0, 3) = v.x;
        r(1, 3) = v.y;
        r(2, 3) = v.z;
        return r;
    }
    // Goes through TRS, so `q` need not have unit length.
    [[nodiscard]] static Matrix4x4 Rotate(const Quaternion& q) {
        return TRS(Vector3::Zero(), q, Vector3::One());
    }
    [[nodiscard]] static constexpr Matrix4x4 Scale(const Vector3& v) {
        Matrix4x4 r;
        r(0, 0) = v.x;
        r(1, 1) = v.y;
        r(2, 2) = v.z;
        // Keeps w at 1, without which translations applied after this matrix would be lost.
        r(3, 3) = 1.0f;
        return r;
    }
    // Projection in GL-style clip space: view space looks down -Z, depth maps to
    // -1..1.
    [[nodiscard]] static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear,
                                               float zFar);
    // `zNear` and `zFar` are distances along -Z, as in Perspective, but w stays 1 and size does
    // not change with distance.
    [[nodiscard]] static Matrix4x4 Ortho(float left, float right, float bottom, float top,
                                         float zNear, float zFar);
    // Object-to-world matrix placed at `from` whose +Z points at `to` (not a view matrix).
    [[nodiscard]] static Matrix4x4 LookAt(const Vector3& from, const Vector3& to,
                                          const Vector3& up);

    // In a matrix made by TRS, columns 0 to 2 are the scaled axes and column 3 is the position.
    [[nodiscard]] constexpr Vector4 GetColumn(int i) const {
        return {(*this)(0, i), (*this)(1, i), (*this)(2, i), (*this)(3, i)};
    }
    [[nodiscard]] constexpr Vector4 GetRow(int i) const {
        return {(*this)(i, 0), (*this)(i, 1), (*this)(i, 2), (*this)(i, 3)};
    }
    constexpr void SetColumn(int i, const Vector4& v) {
        (*this)(0, i) = v.x;
        (*this)(1, i) = v.y;
        (*this)(2, i) = v.z;
        (*this)(3, i) = v.w;
    }
    constexpr void SetRow(int i, const Vector4& v) {
        (*this)(i, 0) = v.x;
        (*this)(i, 1) = v.y;
        (*this)(i, 2) = v.z;
        (*this)(i, 3) = v.w;
    }
    // Meaningful as a position only while the bottom row is (0, 0, 0, 1).
    [[nodiscard]] constexpr Vector3 GetPosition() const {
        return {(*this)(0, 3), (*this)(1, 3), (*this)(2, 3)};
    }

    // Treats the point as having w = 1 and skips the bottom row. That is exact for matrices from
    // TRS, Translate and Scale; a projection needs MultiplyPoint.
    [[nodiscard]] constexpr Vector3 MultiplyPoint3x4(const Vector3& p) const {
        const Matrix4x4& a = *this;
        return {a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
                a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
                a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)};
    }
    // With perspective divide.
    [[nodiscard]] constexpr Vector3 MultiplyPoint(const Vector3& p) const {
        const Matrix4x4& a = *this;
        const Vector3 r = MultiplyPoint3x4(p);
        const float w = a(3, 0) * p.x + a(3, 1) * p.y + a(3, 2) * p.z + a(3, 3);
        // A w of zero has no finite image, so the undivided point is returned instead of
        // infinities.
        return w != 0.0f ? r / w : r;
    }
    // Ignores translation.
    [[nodiscard]] constexpr Vector3 MultiplyVector(const Vector3& v) const {
        const Matrix4x4& a = *this;
        // Suits directions and offsets. They still pick up the scale, and a surface normal under
        // uneven scale needs the inverse transpose instead.
        return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z,
                a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
                a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
    }

    [[nodiscard]] constexpr Matrix4x4 Transpose() const {
        // Written to a new matrix, because swapping in place with these loops would read entries
        // already replaced.
        Matrix4x4 r;
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 4; ++col) r(row, col) = (*this)(col, row);
        return r;
    }
    [[nodiscard]] static constexpr Matrix4x4 Transpose(const Matrix4x4& a) { return a.Transpose(); }
    [[nodiscard]] float Determinant() const;
    // General inverse; a singular matrix gives the zero matrix.
    [[nodiscard]] Matrix4x4 Inverse() const;
    // Same as the member; an invertible input times the result is the identity only up to
    // rounding.
    [[nodiscard]] static Matrix4x4 Inverse(const Matrix4x4& a) { return a.Inverse(); }
    // Uses the exact comparison below, so a matrix times its inverse may fail this test through
    // rounding alone.
    [[nodiscard]] bool IsIdentity() const;

    // Rotation of the upper 3x3, scale removed.
    [[nodiscard]] Quaternion rotation() const;
    // Column lengths; x turns negative for a mirroring matrix.
    [[nodiscard]] Vector3 lossyScale() const;
};

// The product applies `b` first and then `a`, so a parent's matrix goes on the left of its
// child's. Order matters: Translate * Scale leaves the offset as it is, while Scale * Translate
// scales it too.
[[nodiscard]] constexpr Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            r(row, col) = a(row, 0) * b(0, col) + a(row, 1) * b(1, col) + a(row, 2) * b(2, col) +
                          a(row, 3) * b(3, col);
        }
    }
    return r;
}

// Uses the given w and does not divide by it: w = 1 includes the translation, w = 0 leaves it out,
// and a projected point still needs its divide.
[[nodiscard]] constexpr Vector4 operator*(const Matrix4x4& a, const Vector4& v) {
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z + a(0, 3) * v.w,
            a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z + a(1, 3) * v.w,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z + a(2, 3) * v.w,
            a(3, 0) * v.x + a(3, 1) * v.y + a(3, 2) * v.z + a(3, 3) * v.w};
}

// Exact element-wise comparison.
[[nodiscard]] constexpr bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    // Float rules apply to each pair, so 0 equals -0, and a matrix holding NaN is not equal even
    // to itself.
    return std::equal(std::begin(a.m), std::end(a.m), std::begin(b.m));
}
[[nodiscard]] constexpr bool operator!=(const Matrix4x4& a, const Matrix4x4& b) {
    return !(a == b);
}

}  // namespace platform
