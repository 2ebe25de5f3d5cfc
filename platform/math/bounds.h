/*
 * Keeps a box as a center and half sizes and derives everything else from those two. Edits phrased
 * as corners go through SetMinMax, so SetMin, SetMax and Encapsulate share one conversion back to
 * center and extents. The queries go the other way and rebuild the corners with min() and max().
 * They expect extents that are not negative, which the setters do not check.
 */
#pragma once

#include "platform/math/ray.h"
#include "platform/math/vector3.h"

namespace platform {

// Axis-aligned box. Note the constructor takes the full size, not the extents.
struct Bounds {
    Vector3 center;
    // Half the size on each axis: a box from x = 2 to x = 6 has center 4 and extent 2.
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(const Vector3& center_, const Vector3& size)
        : center(center_), extents(size * 0.5f) {}
    [[nodiscard]] static constexpr Bounds FromMinMax(const Vector3& min, const Vector3& max) {
        Bounds b;
        b.SetMinMax(min, max);
        return b;
    }

    [[nodiscard]] constexpr Vector3 size() const { return extents * 2.0f; }
    [[nodiscard]] constexpr Vector3 min() const { return center - extents; }
    [[nodiscard]] constexpr Vector3 max() const { return center + extents; }
    constexpr void SetSize(const Vector3& s) { extents = s * 0.5f; }
    // The opposite corner stays put, so the center moves too: on an axis from 0 to 4, a new min of
    // 2 gives extent 1 and center 3.
    constexpr void SetMin(const Vector3& v) { SetMinMax(v, max()); }
    constexpr void SetMax(const Vector3& v) { SetMinMax(min(), v); }
    constexpr void SetMinMax(const Vector3& min, const Vector3& max) {
        // Has to come first, because the center is built from the new extents. Swapped corners are
        // not reordered: they give negative extents, and Contains then rejects every point.
        extents = (max - min) * 0.5f;
        center = min + extents;
    }

    constexpr void Encapsulate(const Vector3& point) {
        SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
    }
    constexpr void Encapsulate(const Bounds& b) {
        // Two opposite corners are enough to cover all of `b`, since both boxes are axis-aligned.
        Encapsulate(b.center - b.extents);
        Encapsulate(b.center + b.extents);
    }
    // Grows the size (not the extents) by `amount` on every axis.
    constexpr void Expand(float amount) { extents += Vector3{amount, amount, amount} * 0.5f; }
    constexpr void Expand(const Vector3& amount) { extents += amount * 0.5f; }

    // Faces count as inside.
    [[nodiscard]] constexpr bool Contains(const Vector3& p) const {
        const Vector3 lo = min();
        const Vector3 hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z &&
               p.z <= hi.z;
    }
    // Touching faces intersect.
    [[nodiscard]] constexpr bool Intersects(const Bounds& b) const {
        const Vector3 lo = min(), hi = max(), blo = b.min(), bhi = b.max();
        return lo.x <= bhi.x && hi.x >= blo.x && lo.y <= bhi.y && hi.y >= blo.y && lo.z <= bhi.z &&
               hi.z >= blo.z;
    }
    // The point itself when inside.
    [[nodiscard]] constexpr Vector3 ClosestPoint(const Vector3& p) const {
        // Clamps each axis on its own: for a box from 0 to 2 on every axis, (5, 1, -1) gives (2,
        // 1, 0).
        return Vector3::Min(Vector3::Max(p, min()), max());
    }
    [[nodiscard]] constexpr float SqrDistance(const Vector3& p) const {
        return (ClosestPoint(p) - p).SqrMagnitude();
    }

    // Slab test. `distance` is where the ray enters the box, 0 when the origin is inside.
    [[nodiscard]] bool IntersectRay(const Ray& ray, float& distance) const {
        const Vector3 lo = min();
        const Vector3 hi = max();
        // Starting at 0 rules out boxes wholly behind the origin and yields 0 for an origin
        // inside.
        float tNear = 0.0f;
        float tFar = Mathf::Infinity;
        for (int axis = 0; axis < 3; ++axis) {
            const float o = ray.origin[axis];
            const float d = ray.direction[axis];
            // A ray parallel to this slab would divide by almost zero. It can only hit if its
            // origin already lies between the two faces.
            if (Mathf::Abs(d) < 1e-12f) {
                if (o < lo[axis] || o > hi[axis]) return false;
                continue;
            }
            float t0 = (lo[axis] - o) / d;
            float t1 = (hi[axis] - o) / d;
            // A negative direction reaches the high face first, so the two are put in order of
            // entry and exit.
            if (t0 > t1) {
                const float tmp = t0;
                t0 = t1;
                t1 = tmp;
            }
            tNear = Mathf::Max(tNear, t0);
            tFar = Mathf::Min(tFar, t1);
            // The slabs' intervals no longer overlap, so the ray misses; `distance` is left
            // untouched.
            if (tNear > tFar) return false;
        }
        // Measured in multiples of the direction's length. From (-3, 1, 1) along (1, 0, 0), a box
        // from 0 to 2 on every axis is entered at 3.
        distance = tNear;
        return true;
    }
    [[nodiscard]] bool IntersectRay(const Ray& ray) const {
        float unused = 0.0f;
        return IntersectRay(ray, unused);
    }
};

[[nodiscard]] constexpr bool operator==(const Bounds& a, const Bounds& b) {
    return a.center == b.center && a.extents == b.extents;
}
[[nodiscard]] constexpr bool operator!=(const Bounds& a, const Bounds& b) {
    return !(a == b);
}

}  // namespace platform
