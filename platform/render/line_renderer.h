/*
 * Stores the points and styling of two line-like renderers. LineRenderer's points are set by its
 * callers, while TrailRenderer gathers its own from the object's movement and drops them with age.
 * Both answer an out-of-range read with a default vector instead of failing.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "platform/math/vector2.h"

#include "platform/render/gradient.h"
#include "platform/render/renderer.h"

namespace platform {

enum class LineTextureMode { Stretch = 0, Tile = 1 };

class LineRenderer final : public Renderer {
public:
    bool useWorldSpace = true;
    float startWidth = 1;
    float endWidth = 1;
    Color startColor = Color::White();
    Color endColor = Color::White();
    LineTextureMode textureMode = LineTextureMode::Stretch;
    Vector2 textureScale{1, 1};

    [[nodiscard]] int positionCount() const { return static_cast<int>(points_.size()); }
    // A negative count empties the line. Growing keeps the existing points and adds default ones
    // until SetPosition fills them.
    void SetPositionCount(int n) { points_.resize(static_cast<std::size_t>(std::max(0, n))); }
    void SetPosition(int i, const Vector3& p) {
        // Writing never grows the list, so the count must be set first; other indices are ignored.
        if (i >= 0 && i < positionCount()) points_[i] = p;
    }
    [[nodiscard]] Vector3 GetPosition(int i) const {
        return i >= 0 && i < positionCount() ? points_[i] : Vector3{};
    }
    void SetPositions(std::vector<Vector3> points) { points_ = std::move(points); }
    [[nodiscard]] const std::vector<Vector3>& positions() const { return points_; }

private:
    std::vector<Vector3> points_;
};

// Leaves a fading trail behind a moving object; the trail points are kept.
class TrailRenderer final : public Renderer {
public:
    // Seconds a point lasts; one exactly this old is still kept.
    float time = 1;
    bool emitting = true;
    float minVertexDistance = 0.1f;
    float startWidth = 1;
    float endWidth = 0;
    Gradient colorGradient;

    void Clear() { points_.clear(); }
    [[nodiscard]] int positionCount() const { return static_cast<int>(points_.size()); }
    // Oldest first; out-of-range indices give the origin.
    [[nodiscard]] Vector3 GetPosition(int i) const {
        return i >= 0 && i < positionCount() ? points_[static_cast<std::size_t>(i)].position : Vector3{};
    }
    void LateUpdate() override;

private:
    struct Point {
        Vector3 position;
        // World time when the point was added, on the same clock LateUpdate compares with.
        float born;
    };
    // Appended only at the back, which keeps the oldest point first.
    std::vector<Point> points_;
};

}  // namespace platform
