/*
 * Builds transform and projection matrices and takes them apart again. Determinant and Inverse
 * share one elimination routine, which works in double and narrows to float at the end. LookAt
 * relies on TRS for its layout, and rotation() and lossyScale() read back the columns that TRS
 * writes.
 */
#include "platform/math/matrix4x4.h"

#include <cmath>
#include <utility>

namespace platform {

Matrix4x4 Matrix4x4::TRS(const Vector3& pos, const Quaternion& rot, const Vector3& scale) {
    // The products below form a rotation only for a unit quaternion; any other length would leak
    // into the scale.
    const Quaternion q = rot.Normalized();
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 r;
    // Each column is one rotated axis times its scale factor, so scale acts before rotation. The
    // bottom row keeps the zeros of a new matrix except for the final 1.
    r(0, 0) = (1.0f - 2.0f * (yy + zz)) * scale.x;
    r(1, 0) = 2.0f * (xy + wz) * scale.x;
    r(2, 0) = 2.0f * (xz - wy) * scale.x;
    r(0, 1) = 2.0f * (xy - wz) * scale.y;
    r(1, 1) = (1.0f - 2.0f * (xx + zz)) * scale.y;
    r(2, 1) = 2.0f * (yz + wx) * scale.y;
    r(0, 2) = 2.0f * (xz + wy) * scale.z;
    r(1, 2) = 2.0f * (yz - wx) * scale.z;
    r(2, 2) = (1.0f - 2.0f * (xx + yy)) * scale.z;
    r(0, 3) = pos.x;
    r(1, 3) = pos.y;
    r(2, 3) = pos.z;
    r(3, 3) = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
    // The angle is vertical, as only x is divided by the aspect. 90 degrees gives 1 here, and an
    // aspect of 2 then halves x.
    const float cot = 1.0f / std::tan(fovDegrees * Mathf::Deg2Rad * 0.5f);
    const float deltaZ = zNear - zFar;
    Matrix4x4 r;
    r(0, 0) = cot / aspect;
    r(1, 1) = cot;
    // `zNear` and `zFar` are positive distances and must differ. With 1 and 3 these two entries
    // are -2 and -3, so z = -1 maps to depth -1 and z = -3 to 3 / 3 = 1.
    r(2, 2) = (zFar + zNear) / deltaZ;
    r(2, 3) = 2.0f * zNear * zFar / deltaZ;
    // Puts -z into w, so the later divide by w shrinks distant points.
    r(3, 2) = -1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar) {
    Matrix4x4 r = Identity();
    // Scales the range to a width of 2, and the last column centers it: for 0 to 10 that is 0.2 *
    // x - 1, from -1 to 1. Opposite planes must not coincide.
    r(0, 0) = 2.0f / (right - left);
    r(1, 1) = 2.0f / (top - bottom);
    r(2, 2) = -2.0f / (zFar - zNear);
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return r;
}

Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::One());
}

namespace {

// LU-style elimination with partial pivoting, in double. Returns the determinant; fills `inv` when
// non-singular.
double Eliminate(const Matrix4x4& src, Matrix4x4* inv) {
    double a[4][8];
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            a[r][c] = src(r, c);
            // The right half starts as the identity and goes through the same row steps, so it
            // ends up as the inverse.
            a[r][c + 4] = r == c ? 1.0 : 0.0;
        }
    }
    double det = 1.0;
    for (int col = 0; col < 4; ++col) {
        int pivot = col;
        for (int r = col + 1; r < 4; ++r) {
            // Choosing the largest entry avoids dividing by a small one, which would magnify
            // rounding errors.
            if (std::abs(a[r][col]) > std::abs(a[pivot][col])) pivot = r;
        }
        // Only an exact zero counts as singular, so a nearly singular matrix still gets an
        // inverse, with very large entries.
        if (a[pivot][col] == 0.0) return 0.0;
        if (pivot != col) {
            for (int c = 0; c < 8; ++c) std::swap(a[pivot][c], a[col][c]);
            // Every row swap flips the determinant's sign.
            det = -det;
        }
        // Copied because the loop below overwrites this entry with 1 on its first pass.
        const double p = a[col][col];
        det *= p;
        for (int c = 0; c < 8; ++c) a[col][c] /= p;
        // Clears the rows above as well as below, so no back substitution is needed.
        for (int r = 0; r < 4; ++r) {
            if (r == col) continue;
            const double f = a[r][col];
            if (f == 0.0) continue;
            for (int c = 0; c < 8; ++c) a[r][c] -= f * a[col][c];
        }
    }
    if (inv != nullptr) {
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) (*inv)(r, c) = static_cast<float>(a[r][c + 4]);
    }
    return det;
}

}  // namespace

float Matrix4x4::Determinant() const {
    return static_cast<float>(Eliminate(*this, nullptr));
}

Matrix4x4 Matrix4x4::Inverse() const {
    Matrix4x4 inv;
    if (Eliminate(*this, &inv) == 0.0) return Zero();
    return inv;
}

bool Matrix4x4::IsIdentity() const {
    return *this == Identity();
}

Quaternion Matrix4x4::rotation() const {
    const Vector3 forward = GetColumn(2);
    const Vector3 up = GetColumn(1);
    return Quaternion::LookRotation(forward, up);
}

Vector3 Matrix4x4::lossyScale() const {
    const Vector3 c0 = GetColumn(0);
    const Vector3 c1 = GetColumn(1);
    const Vector3 c2 = GetColumn(2);
    Vector3 s{c0.Magnitude(), c1.Magnitude(), c2.Magnitude()};
    // A negative triple product means the axes are mirrored. The matrix cannot tell which axis was
    // flipped, so x takes the sign: a scale of (1, -1, 1) reads back as (-1, 1, 1).
    if (Vector3::Dot(Vector3::Cross(c0, c1), c2) < 0.0f) s.x = -s.x;
    return s;
}

}  // namespace platform
