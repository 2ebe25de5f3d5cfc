/*
 * Three-float vector arithmetic for points, directions and per-axis factors, with no shared state.
 * Length-based methods build on each other: SqrMagnitude feeds Magnitude, which feeds Normalized
 * and Distance, so a change to the first reaches them all. The free operators after the struct
 * take a copy of an operand and hand it to the compound assignments, leaving the caller's vectors
 * untouched. Equality is a distance test with a tolerance, not a comparison of bits.
 */
#pragma once

#include <cmath>
#include <stdexcept>

#include "platform/math/mathf.h"
#include "platform/math/vector2.h"

namespace platform {

// Left-handed: X right, Y up, Z forward.
struct Vector3 {
    // The zero defaults are relied on: code may declare a plain Vector3 and set one component
    // through the index, expecting the other two to be 0.
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // Implicit both ways: z dropped, or zero.
    constexpr Vector3(const Vector2& v) : x(v.x), y(v.y) {}  // NOLINT(google-explicit-constructor)
    constexpr operator Vector2() const { return {x, y}; }    // NOLINT(google-explicit-constructor)

    [[nodiscard]] static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    [[nodiscard]] static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
    [[nodiscard]] static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }
    [[nodiscard]] static constexpr Vector3 PositiveInfinity() {
        return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
    }
    [[nodiscard]] static constexpr Vector3 NegativeInfinity() {
        return {Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    }

    // Returns a reference, so v[1] = 2 writes y. An index outside 0..2 throws instead of wrapping,
    // so cyclic access needs its own % 3.
    [[nodiscard]] constexpr float& operator[](int i) {
        switch (i) {
            case 0:
                return x;
            case 1:
                return y;
            case 2:
                return z;
            default:
                throw std::out_of_range("Vector3 index");
        }
    }
    [[nodiscard]] constexpr float operator[](int i) const {
        // Borrows the mutable overload to keep the range check in one place. The cast never leads
        // to a write, since the result leaves as a copy.
        return const_cast<Vector3&>(*this)[i];
    }

    // Saves the square root where lengths are only compared; the other side must then be squared
    // too.
    [[nodiscard]] constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    [[nodiscard]] float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Vectors shorter than 1e-5 normalize to zero rather than to noise.
    [[nodiscard]] Vector3 Normalized() const {
        const float m = Magnitude();
        // (3, 0, 4) has length 5 and gives (0.6, 0, 0.8). A NaN length fails the comparison and
        // also yields zero, so callers can test the result against Zero() to detect a missing
        // direction.
        return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Zero();
    }
    // Changes the vector in place, while the static overload below returns a copy. A vector under
    // the threshold is overwritten with zero, and its direction is lost.
    void Normalize() { *this = Normalized(); }
    [[nodiscard]] static Vector3 Normalize(const Vector3& v) { return v.Normalized(); }

    constexpr Vector3& operator+=(const Vector3& o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vector3& operator-=(const Vector3& o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    // There is no test for zero: with IEEE floats a divisor of 0 gives infinities, or NaN for
    // components that are 0 themselves.
    constexpr Vector3& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }

    [[nodiscard]] static constexpr float Dot(const Vector3& a, const Vector3& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    // Order matters, as swapping the arguments negates the result. Cross(Right(), Up()) gives (0,
    // 0, 1), which is Forward(). Parallel inputs give zero, so check before normalizing.
    [[nodiscard]] static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    [[nodiscard]] static float Distance(const Vector3& a, const Vector3& b) {
        // Subtracts by component because the free operator- is declared only after the struct.
        return Vector3{a.x - b.x, a.y - b.y, a.z - b.z}.Magnitude();
    }
    // Values of t outside 0..1 extrapolate: from 2 to 10 with t = 1.5 gives 14, where Lerp stops
    // at 10.
    [[nodiscard]] static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b,
                                                         float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    [[nodiscard]] static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    [[nodiscard]] static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    // Works per component, so the result may equal neither input: (1, 5, 0) and (3, 2, 0) give (1,
    // 2, 0). Min around Max clamps a point into an axis-aligned box.
    [[nodiscard]] static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    [[nodiscard]] static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    // Expects a unit normal. Direction (1, -1, 0) on normal (0, 1, 0) has dot -1, so f = 2 and the
    // result is (1, 1, 0). A normal of length 2 would give y = 7 instead.
    [[nodiscard]] static constexpr Vector3 Reflect(const Vector3& direction,
                                                   const Vector3& normal) {
        const float f = -2.0f * Dot(normal, direction);
        return {f * normal.x + direction.x, f * normal.y + direction.y, f * normal.z + direction.z};
    }

    [[nodiscard]] static Vector3 MoveTowards(const Vector3& current, const Vector3& target,
                                             float maxDistanceDelta);
    [[nodiscard]] static Vector3 Project(const Vector3& v, const Vector3& onNormal);
    [[nodiscard]] static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
    // Unsigned, in degrees, 0..180.
    [[nodiscard]] static float Angle(const Vector3& from, const Vector3& to);
    // Sign from which side of `axis` the turn from -> to lies on.
    [[nodiscard]] static float SignedAngle(const Vector3& from, const Vector3& to,
                                           const Vector3& axis);
    [[nodiscard]] static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
    [[nodiscard]] static Vector3 SmoothDamp(const Vector3& current, const Vector3& target,
                                            Vector3& currentVelocity, float smoothTime,
                                            float maxSpeed, float deltaTime);
    // Interpolates direction along the arc and length linearly.
    [[nodiscard]] static Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t);
    [[nodiscard]] static Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
    [[nodiscard]] static Vector3 RotateTowards(const Vector3& current, const Vector3& target,
                                               float maxRadiansDelta, float maxMagnitudeDelta);
    // Builds an orthonormal pair: normalizes `normal`, makes `tangent` perpendicular to it.
    static void OrthoNormalize(Vector3& normal, Vector3& tangent);
};

// The left operand is taken by value and serves as the result.
[[nodiscard]] constexpr Vector3 operator+(Vector3 a, const Vector3& b) {
    return a += b;
}
[[nodiscard]] constexpr Vector3 operator-(Vector3 a, const Vector3& b) {
    return a -= b;
}
[[nodiscard]] constexpr Vector3 operator-(const Vector3& a) {
    return {-a.x, -a.y, -a.z};
}
[[nodiscard]] constexpr Vector3 operator*(Vector3 a, float s) {
    return a *= s;
}
[[nodiscard]] constexpr Vector3 operator*(float s, Vector3 a) {
    return a *= s;
}
[[nodiscard]] constexpr Vector3 operator/(Vector3 a, float s) {
    return a /= s;
}
// Approximate: closer than 1e-5.
[[nodiscard]] constexpr bool operator==(const Vector3& a, const Vector3& b) {
    // Compares squared lengths to avoid the root. The distance counts, not each component: a
    // difference of 6e-6 on all three axes sums to 1.08e-10 and is unequal. Equality does not
    // carry over a chain either: with steps of 8e-6, a == b and b == c, yet a != c. That rules it
    // out for hashing or ordered keys.
    return (a - b).SqrMagnitude() < 9.99999944e-11f;
}
// Defined through == so the two cannot disagree. With a NaN component == is false, so such a
// vector differs even from itself.
[[nodiscard]] constexpr bool operator!=(const Vector3& a, const Vector3& b) {
    return !(a == b);
}

}  // namespace platform
