#pragma once

#include "platform/math/mathf.h"
#include "platform/math/ray.h"
#include "platform/math/vector3.h"

namespace platform {

// Points p with Dot(normal, p) + distance == 0; the normal side is "positive".
struct Plane {
    Vector3 normal = Vector3::Up();
    float distance = 0.0f;

    constexpr Plane() = default;
    Plane(const Vector3& inNormal, float d) : normal(inNormal.Normalized()), distance(d) {}
    Plane(const Vector3& inNormal, const Vector3& inPoint)
        : normal(inNormal.Normalized()), distance(-Vector3::Dot(normal, inPoint)) {}
    // Normal is Cross(b - a, c - a): clockwise a, b, c seen from the front in a left-handed frame.
    Plane(const Vector3& a, const Vector3& b, const Vector3& c) { Set3Points(a, b, c); }

    void SetNormalAndPosition(const Vector3& inNormal, const Vector3& inPoint) {
        normal = inNormal.Normalized();
        distance = -Vector3::Dot(normal, inPoint);
    }
    void Set3Points(const Vector3& a, const Vector3& b, const Vector3& c) {
        normal = Vector3::Cross(b - a, c - a).Normalized();
        distance = -Vector3::Dot(normal, a);
    }

    constexpr void Flip() {
        normal = -normal;
        distance = -distance;
    }
    [[nodiscard]] constexpr Plane flipped() const {
        Plane p = *this;
        p.Flip();
        return p;
    }

    [[nodiscard]] constexpr float GetDistanceToPoint(const Vector3& p) const {
        return Vector3::Dot(normal, p) + distance;
    }
    [[nodiscard]] constexpr bool GetSide(const Vector3& p) const {
        return GetDistanceToPoint(p) > 0.0f;
    }
    [[nodiscard]] constexpr bool SameSide(const Vector3& a, const Vector3& b) const {
        const float da = GetDistanceToPoint(a);
        const float db = GetDistanceToPoint(b);
        return (da > 0.0f && db > 0.0f) || (da <= 0.0f && db <= 0.0f);
    }
    [[nodiscard]] constexpr Vector3 ClosestPointOnPlane(const Vector3& p) const {
        return p - normal * GetDistanceToPoint(p);
    }

    // True when the ray hits in front of its origin. `enter` is the signed distance along the ray,
    // negative for a hit behind it, 0 when parallel.
    [[nodiscard]] bool Raycast(const Ray& ray, float& enter) const {
        const float vdot = Vector3::Dot(ray.direction, normal);
        const float ndot = -Vector3::Dot(ray.origin, normal) - distance;
        if (Mathf::Approximately(vdot, 0.0f)) {
            enter = 0.0f;
            return false;
        }
        enter = ndot / vdot;
        return enter > 0.0f;
    }
};

}  // namespace platform
