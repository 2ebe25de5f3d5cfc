#pragma once

#include <cmath>
#include <stdexcept>

#include "platform/math/mathf.h"

namespace platform {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    [[nodiscard]] static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector2 One() { return {1.0f, 1.0f}; }
    [[nodiscard]] static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
    [[nodiscard]] static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
    [[nodiscard]] static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

    [[nodiscard]] constexpr float& operator[](int i) {
        switch (i) {
            case 0:
                return x;
            case 1:
                return y;
            default:
                throw std::out_of_range("Vector2 index");
        }
    }
    [[nodiscard]] constexpr float operator[](int i) const {
        return const_cast<Vector2&>(*this)[i];
    }

    [[nodiscard]] constexpr float SqrMagnitude() const { return x * x + y * y; }
    [[nodiscard]] float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    [[nodiscard]] Vector2 Normalized() const {
        const float m = Magnitude();
        return m > 1e-5f ? Vector2{x / m, y / m} : Zero();
    }
    void Normalize() { *this = Normalized(); }
    [[nodiscard]] static Vector2 Normalize(const Vector2& v) { return v.Normalized(); }

    constexpr Vector2& operator+=(const Vector2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(const Vector2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    constexpr Vector2& operator/=(float s) {
        x /= s;
        y /= s;
        return *this;
    }
    constexpr Vector2& operator*=(const Vector2& o) {
        x *= o.x;
        y *= o.y;
        return *this;
    }
    constexpr Vector2& operator/=(const Vector2& o) {
        x /= o.x;
        y /= o.y;
        return *this;
    }

    [[nodiscard]] static constexpr float Dot(const Vector2& a, const Vector2& b) {
        return a.x * b.x + a.y * b.y;
    }
    [[nodiscard]] static float Distance(const Vector2& a, const Vector2& b) {
        return Vector2{a.x - b.x, a.y - b.y}.Magnitude();
    }
    [[nodiscard]] static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b,
                                                         float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    [[nodiscard]] static constexpr Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    [[nodiscard]] static Vector2 MoveTowards(const Vector2& current, const Vector2& target,
                                             float maxDistanceDelta) {
        const Vector2 to{target.x - current.x, target.y - current.y};
        const float sq = to.SqrMagnitude();
        if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta))
            return target;
        const float d = std::sqrt(sq);
        return {current.x + to.x / d * maxDistanceDelta, current.y + to.y / d * maxDistanceDelta};
    }
    [[nodiscard]] static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) {
        return {a.x * b.x, a.y * b.y};
    }
    [[nodiscard]] static constexpr Vector2 Reflect(const Vector2& direction,
                                                   const Vector2& normal) {
        const float f = -2.0f * Dot(normal, direction);
        return {f * normal.x + direction.x, f * normal.y + direction.y};
    }
    // Rotated 90 degrees counter-clockwise.
    [[nodiscard]] static constexpr Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
    [[nodiscard]] static float Angle(const Vector2& from, const Vector2& to) {
        const float denom = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
        if (denom < 1e-15f) return 0.0f;
        return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    [[nodiscard]] static float SignedAngle(const Vector2& from, const Vector2& to) {
        return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
    }
    [[nodiscard]] static Vector2 ClampMagnitude(const Vector2& v, float maxLength) {
        const float sq = v.SqrMagnitude();
        if (sq > maxLength * maxLength) {
            const float s = maxLength / std::sqrt(sq);
            return {v.x * s, v.y * s};
        }
        return v;
    }
    [[nodiscard]] static constexpr Vector2 Min(const Vector2& a, const Vector2& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    [[nodiscard]] static constexpr Vector2 Max(const Vector2& a, const Vector2& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    [[nodiscard]] static Vector2 SmoothDamp(const Vector2& current, const Vector2& target,
                                            Vector2& currentVelocity, float smoothTime,
                                            float maxSpeed, float deltaTime);
};

[[nodiscard]] constexpr Vector2 operator+(Vector2 a, const Vector2& b) {
    return a += b;
}
[[nodiscard]] constexpr Vector2 operator-(Vector2 a, const Vector2& b) {
    return a -= b;
}
[[nodiscard]] constexpr Vector2 operator*(Vector2 a, const Vector2& b) {
    return a *= b;
}
[[nodiscard]] constexpr Vector2 operator/(Vector2 a, const Vector2& b) {
    return a /= b;
}
[[nodiscard]] constexpr Vector2 operator-(const Vector2& a) {
    return {-a.x, -a.y};
}
[[nodiscard]] constexpr Vector2 operator*(Vector2 a, float s) {
    return a *= s;
}
[[nodiscard]] constexpr Vector2 operator*(float s, Vector2 a) {
    return a *= s;
}
[[nodiscard]] constexpr Vector2 operator/(Vector2 a, float s) {
    return a /= s;
}
// Approximate: closer than 1e-5.
[[nodiscard]] constexpr bool operator==(const Vector2& a, const Vector2& b) {
    return (a - b).SqrMagnitude() < 9.99999944e-11f;
}
[[nodiscard]] constexpr bool operator!=(const Vector2& a, const Vector2& b) {
    return !(a == b);
}

inline Vector2 Vector2::SmoothDamp(const Vector2& current, const Vector2& target,
                                   Vector2& currentVelocity, float smoothTime, float maxSpeed,
                                   float deltaTime) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector2 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    const Vector2 clampedTarget = current - change;
    const Vector2 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    Vector2 output = clampedTarget + (change + temp) * decay;
    if (Dot(target - current, output - target) > 0.0f) {
        output = target;
        currentVelocity = Zero();
    }
    return output;
}

}  // namespace platform
