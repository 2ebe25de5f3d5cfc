#pragma once

#include <cmath>
#include <stdexcept>

#include "platform/math/mathf.h"
#include "platform/math/vector3.h"

namespace platform {

// Rotation. Euler angles are degrees, applied Z first, then X, then Y.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    [[nodiscard]] static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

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
                throw std::out_of_range("Quaternion index");
        }
    }
    [[nodiscard]] constexpr float operator[](int i) const {
        return const_cast<Quaternion&>(*this)[i];
    }

    [[nodiscard]] static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Degrees between two rotations, 0..180.
    [[nodiscard]] static float Angle(const Quaternion& a, const Quaternion& b);

    [[nodiscard]] static Quaternion Euler(float x, float y, float z);
    [[nodiscard]] static Quaternion Euler(const Vector3& euler) {
        return Euler(euler.x, euler.y, euler.z);
    }
    // Each component in [0, 360).
    [[nodiscard]] Vector3 EulerAngles() const;

    [[nodiscard]] static Quaternion AngleAxis(float degrees, const Vector3& axis);
    void ToAngleAxis(float& degrees, Vector3& axis) const;
    // Rotation whose +Z looks along `forward` and whose +Y is as close to `up` as possible.
    [[nodiscard]] static Quaternion LookRotation(const Vector3& forward,
                                                 const Vector3& up = Vector3::Up());
    [[nodiscard]] static Quaternion FromToRotation(const Vector3& from, const Vector3& to);

    [[nodiscard]] static constexpr Quaternion Inverse(const Quaternion& q) {
        return {-q.x, -q.y, -q.z, q.w};
    }
    [[nodiscard]] constexpr Quaternion Inverse() const { return Inverse(*this); }
    [[nodiscard]] static Quaternion Normalize(const Quaternion& q);
    [[nodiscard]] Quaternion Normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }

    // Spherical, along the shorter arc.
    [[nodiscard]] static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b,
                                                   float t);
    [[nodiscard]] static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
        return SlerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // Normalized linear blend along the shorter arc; cheaper, uneven speed.
    [[nodiscard]] static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b,
                                                  float t);
    [[nodiscard]] static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    [[nodiscard]] static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to,
                                                  float maxDegreesDelta);
};

[[nodiscard]] constexpr Quaternion operator*(const Quaternion& l, const Quaternion& r) {
    return {l.w * r.x + l.x * r.w + l.y * r.z - l.z * r.y,
            l.w * r.y + l.y * r.w + l.z * r.x - l.x * r.z,
            l.w * r.z + l.z * r.w + l.x * r.y - l.y * r.x,
            l.w * r.w - l.x * r.x - l.y * r.y - l.z * r.z};
}

[[nodiscard]] constexpr Vector3 operator*(const Quaternion& q, const Vector3& v) {
    // v + 2w(q x v) + 2 q x (q x v)
    const Vector3 u{q.x, q.y, q.z};
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * q.w + Vector3::Cross(u, t);
}

constexpr Quaternion& operator*=(Quaternion& l, const Quaternion& r) {
    return l = l * r;
}

// Same rotation within about 0.16 degrees; q and -q compare unequal
// (use Angle for that).
[[nodiscard]] constexpr bool operator==(const Quaternion& a, const Quaternion& b) {
    return Quaternion::Dot(a, b) > 0.999999f;
}
[[nodiscard]] constexpr bool operator!=(const Quaternion& a, const Quaternion& b) {
    return !(a == b);
}

}  // namespace platform
