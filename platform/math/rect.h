#pragma once

#include "platform/math/mathf.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace platform {

// Axis-aligned 2D rectangle. xMin is x and xMax is x + width even when width is negative
// (an inverted rect); pass allowInverse to treat such rects as their normal counterparts.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_)
        : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(const Vector2& position, const Vector2& size)
        : Rect(position.x, position.y, size.x, size.y) {}

    [[nodiscard]] static constexpr Rect Zero() { return {}; }
    [[nodiscard]] static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    [[nodiscard]] constexpr float xMin() const { return x; }
    [[nodiscard]] constexpr float xMax() const { return x + width; }
    [[nodiscard]] constexpr float yMin() const { return y; }
    [[nodiscard]] constexpr float yMax() const { return y + height; }
    [[nodiscard]] constexpr Vector2 position() const { return {x, y}; }
    [[nodiscard]] constexpr Vector2 size() const { return {width, height}; }
    [[nodiscard]] constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    [[nodiscard]] constexpr Vector2 min() const { return {xMin(), yMin()}; }
    [[nodiscard]] constexpr Vector2 max() const { return {xMax(), yMax()}; }

    constexpr void SetPosition(const Vector2& p) {
        x = p.x;
        y = p.y;
    }
    constexpr void SetSize(const Vector2& s) {
        width = s.x;
        height = s.y;
    }
    constexpr void SetCenter(const Vector2& c) {
        x = c.x - width * 0.5f;
        y = c.y - height * 0.5f;
    }
    // Moving one edge keeps the opposite edge in place.
    constexpr void SetXMin(float v) {
        const float old = x + width;
        x = v;
        width = old - x;
    }
    constexpr void SetYMin(float v) {
        const float old = y + height;
        y = v;
        height = old - y;
    }
    constexpr void SetXMax(float v) { width = v - x; }
    constexpr void SetYMax(float v) { height = v - y; }

    // Half-open: the min edges are inside, the max edges are not.
    [[nodiscard]] constexpr bool Contains(const Vector2& p, bool allowInverse = false) const {
        const Rect r = allowInverse ? Normalized() : *this;
        return p.x >= r.xMin() && p.x < r.xMax() && p.y >= r.yMin() && p.y < r.yMax();
    }
    [[nodiscard]] constexpr bool Contains(const Vector3& p, bool allowInverse = false) const {
        return Contains(Vector2{p.x, p.y}, allowInverse);
    }
    // Touching edges do not overlap.
    [[nodiscard]] constexpr bool Overlaps(const Rect& other, bool allowInverse = false) const {
        const Rect a = allowInverse ? Normalized() : *this;
        const Rect o = allowInverse ? other.Normalized() : other;
        return o.xMax() > a.xMin() && o.xMin() < a.xMax() && o.yMax() > a.yMin() &&
               o.yMin() < a.yMax();
    }
    // Same area with non-negative width and height.
    [[nodiscard]] constexpr Rect Normalized() const {
        return MinMaxRect(Mathf::Min(x, x + width), Mathf::Min(y, y + height),
                          Mathf::Max(x, x + width), Mathf::Max(y, y + height));
    }

    // Normalized (0..1, clamped) to a point inside the rect.
    [[nodiscard]] static constexpr Vector2 NormalizedToPoint(const Rect& r, const Vector2& n) {
        return {Mathf::Lerp(r.x, r.x + r.width, n.x), Mathf::Lerp(r.y, r.y + r.height, n.y)};
    }
    [[nodiscard]] static constexpr Vector2 PointToNormalized(const Rect& r, const Vector2& p) {
        return {Mathf::InverseLerp(r.x, r.x + r.width, p.x),
                Mathf::InverseLerp(r.y, r.y + r.height, p.y)};
    }
};

[[nodiscard]] constexpr bool operator==(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
[[nodiscard]] constexpr bool operator!=(const Rect& a, const Rect& b) {
    return !(a == b);
}

}  // namespace platform
