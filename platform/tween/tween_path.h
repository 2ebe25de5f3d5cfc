#pragma once

#include <vector>

#include "platform/math/vector3.h"
#include "platform/tween/path_type.h"

namespace platform {

// A path through waypoints, walked at even speed: positions are looked up by
// the fraction of the total length, measured on `resolution` samples per
// curved segment.
class TweenPath {
public:
    TweenPath() = default;
    TweenPath(std::vector<Vector3> waypoints, PathType type, int resolution = 10, bool closed = false);

    [[nodiscard]] Vector3 PointAt(float fraction) const;
    // Index of the last waypoint reached at `fraction` (0 at the start).
    [[nodiscard]] int WaypointAt(float fraction) const;
    [[nodiscard]] float Length() const noexcept { return length_; }
    [[nodiscard]] const std::vector<Vector3>& waypoints() const noexcept { return points_; }

private:
    [[nodiscard]] Vector3 SegmentPoint(int segment, float u) const;
    [[nodiscard]] int SegmentCount() const { return static_cast<int>(points_.size()) - 1; }

    struct Sample {
        float distance;
        int segment;
        float u;
    };
    std::vector<Vector3> points_;
    PathType type_ = PathType::Linear;
    std::vector<Sample> samples_;
    std::vector<float> waypointDistance_;
    float length_ = 0;
};

}  // namespace platform
