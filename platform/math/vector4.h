/*
 * Four-float counterpart of the three-component vector, in which w takes full part in lengths, dot
 * products, interpolation and equality. It converts implicitly to and from the smaller vectors, so
 * a call can drop w without a cast. The members avoid that by working per component or through
 * compound assignments, and the free operators after the struct offer exact matches for Vector4
 * operands. As there, Magnitude and Normalized rest on SqrMagnitude.
 */
#pragma once

#include <cmath>
#include <stdexcept>

#include "platform/math/mathf.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace platform {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    // z and w may be left out and become 0. A w of 1, as homogeneous points use, has to be passed
    // explicitly.
    constexpr Vector4(float x_, float y_, float z_ = 0.0f, float w_ = 0.0f)
        : x(x_), y(y_), z(z_), w(w_) {}
    // Implicit both ways: extra components dropped, missing ones zero.
    constexpr Vector4(const Vector3& v)
        : x(v.x), y(v.y), z(v.z) {}                           // NOLINT(google-explicit-constructor)
    constexpr Vector4(const Vector2& v) : x(v.x), y(v.y) {}   // NOLINT(google-explicit-constructor)
    constexpr operator Vector3() const { return {x, y, z}; }  // NOLINT(google-explicit-constructor)
    constexpr operator Vector2() const { return {x, y}; }     // NOLINT(google-explicit-constructor)

    [[nodiscard]] static constexpr Vector4 Zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector4 One() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    // Index 3 is w; anything outside 0..3 throws. The const overload below goes through this one,
    // so both share the check.
    [[nodiscard]] constexpr float& operator[](int i) {
        switch (i) {
            case 0:
                return x;
            case 1:
                return y;
            case 2:
                return z;
            case 3:
                return w;
            default:
                throw std::out_of_range("Vector4 index");
        }
    }
    [[nodiscard]] constexpr float operator[](int i) const {
        return const_cast<Vector4&>(*this)[i];
    }

    // Includes w: (0, 0, 3, 4) has length 5 here, but 3 once converted to Vector3.
    [[nodiscard]] constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    [[nodiscard]] float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    [[nodiscard]] Vector4 Normalized() const {
        const float m = Magnitude();
        // Divides all four components by the length, w included, so this is not a perspective
        // divide. Lengths up to 1e-5, or NaN, give zero.
        return m > 1e-5f ? Vector4{x / m, y / m, z / m, w / m} : Zero();
    }
    void Normalize() { *this = Normalized(); }
    [[nodiscard]] static Vector4 Normalize(const Vector4& v) { return v.Normalized(); }

    constexpr Vector4& operator+=(const Vector4& o) {
        x += o.x;
        y += o.y;
        z += o.z;
        w += o.w;
        return *this;
    }
    constexpr Vector4& operator-=(const Vector4& o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        w -= o.w;
        return *this;
    }
    constexpr Vector4& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        w *= s;
        return *this;
    }
    constexpr Vector4& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        w /= s;
        return *this;
    }

    [[nodiscard]] static constexpr float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    [[nodiscard]] static float Distance(const Vector4& a, const Vector4& b) {
        // Built by component on purpose: Vector4's own operator- is declared after the struct, and
        // Vector3's, reachable by implicit conversion, would leave out w.
        return Vector4{a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}.Magnitude();
    }
    [[nodiscard]] static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b,
                                                         float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                a.w + (b.w - a.w) * t};
    }
    // Limits t first, so the result stays between a and b, whereas LerpUnclamped runs past them.
    [[nodiscard]] static constexpr Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    [[nodiscard]] static Vector4 MoveTowards(const Vector4& current, const Vector4& target,
                                             float maxDistanceDelta) {
        Vector4 to{target.x - current.x, target.y - current.y, target.z - current.z,
                   target.w - current.w};
        const float sq = to.SqrMagnitude();
        // The zero test keeps the division below from dividing by 0. The second test snaps to the
        // target when it is within reach, so repeated calls arrive exactly and never overshoot.
        // Squaring would hide the sign of the step, hence the check for a non-negative one; a
        // negative step moves away from the target.
        if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta))
            return target;
        // Scales the offset to the step length: from the origin towards (3, 4, 0, 0) with step 1,
        // sq is 25, the factor 0.2, and the result (0.6, 0.8, 0, 0).
        to *= maxDistanceDelta / std::sqrt(sq);
        return {current.x + to.x, current.y + to.y, current.z + to.z, current.w + to.w};
    }
    [[nodiscard]] static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    // Dividing by the squared length makes a unit onNormal unnecessary: (2, 3, 0, 0) onto (4, 0,
    // 0, 0) has dot 8 and sq 16, so half of onNormal, (2, 0, 0, 0), comes back.
    [[nodiscard]] static Vector4 Project(const Vector4& v, const Vector4& onNormal) {
        const float sq = onNormal.SqrMagnitude();
        // A direction too short to divide by projects to zero, not to infinities or NaN.
        if (sq < 1.17549435e-38f) return Zero();
        Vector4 r = onNormal;
        return r *= Dot(v, onNormal) / sq;
    }
    [[nodiscard]] static constexpr Vector4 Min(const Vector4& a, const Vector4& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z),
                Mathf::Min(a.w, b.w)};
    }
    [[nodiscard]] static constexpr Vector4 Max(const Vector4& a, const Vector4& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z),
                Mathf::Max(a.w, b.w)};
    }
};

// Being exact matches, these overloads win over the Vector3 ones, which would otherwise be
// candidates through the implicit conversion and lose w.
[[nodiscard]] constexpr Vector4 operator+(Vector4 a, const Vector4& b) {
    return a += b;
}
[[nodiscard]] constexpr Vector4 operator-(Vector4 a, const Vector4& b) {
    return a -= b;
}
[[nodiscard]] constexpr Vector4 operator-(const Vector4& a) {
    return {-a.x, -a.y, -a.z, -a.w};
}
[[nodiscard]] constexpr Vector4 operator*(Vector4 a, float s) {
    return a *= s;
}
[[nodiscard]] constexpr Vector4 operator*(float s, Vector4 a) {
    return a *= s;
}
[[nodiscard]] constexpr Vector4 operator/(Vector4 a, float s) {
    return a /= s;
}
// Approximate: closer than 1e-5.
[[nodiscard]] constexpr bool operator==(const Vector4& a, const Vector4& b) {
    // A difference in w alone is enough to make two vectors unequal. The same tolerance as for
    // Vector3 applies, and again it is not transitive.
    return (a - b).SqrMagnitude() < 9.99999944e-11f;
}
[[nodiscard]] constexpr bool operator!=(const Vector4& a, const Vector4& b) {
    return !(a == b);
}

}  // namespace platform
