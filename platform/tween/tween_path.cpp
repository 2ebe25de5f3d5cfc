/*
 * Measures a straight or curved path once, in the constructor, into tables of running distance,
 * then answers lookups by fraction of the total length. PointAt searches the fine samples and
 * blends between two of them, while WaypointAt searches the distances at the waypoints. Lookups
 * change nothing, and a path without length falls back to its first point.
 */
#include "platform/tween/tween_path.h"

#include <algorithm>

namespace platform {

TweenPath::TweenPath(std::vector<Vector3> waypoints, PathType type, int resolution, bool closed)
    : points_(std::move(waypoints)), type_(type) {
    // The closing point becomes a real waypoint, so three corners give four entries. It is skipped
    // when the list already ends where it began, which would add an empty segment.
    if (closed && points_.size() > 1 && points_.front() != points_.back()) points_.push_back(points_.front());
    if (points_.size() < 2) {
        waypointDistance_.assign(points_.size(), 0.0f);
        return;
    }
    // Distance grows evenly along a straight segment, so its end is the only sample needed.
    const int steps = type_ == PathType::Linear ? 1 : std::max(1, resolution);
    samples_.push_back({0, 0, 0});
    waypointDistance_.push_back(0);
    Vector3 prev = points_.front();
    float distance = 0;
    for (int s = 0; s < SegmentCount(); ++s) {
        for (int i = 1; i <= steps; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(steps);
            const Vector3 p = SegmentPoint(s, u);
            distance += Vector3::Distance(prev, p);
            samples_.push_back({distance, s, u});
            prev = p;
        }
        waypointDistance_.push_back(distance);
    }
    length_ = distance;
}

Vector3 TweenPath::SegmentPoint(int segment, float u) const {
    // Needs segment + 1 to be a valid index, so segment must stay below SegmentCount().
    const Vector3& p1 = points_[segment];
    const Vector3& p2 = points_[segment + 1];
    if (type_ == PathType::Linear) return Vector3::LerpUnclamped(p1, p2, u);
    // Uniform Catmull-Rom; the ends mirror their neighbour so the curve starts and stops on the points.
    const Vector3 p0 = segment > 0 ? points_[segment - 1] : p1 + (p1 - p2);
    const Vector3 p3 = segment + 2 < static_cast<int>(points_.size()) ? points_[segment + 2] : p2 + (p2 - p1);
    const float u2 = u * u;
    const float u3 = u2 * u;
    return 0.5f * ((2.0f * p1) + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
}

Vector3 TweenPath::PointAt(float fraction) const {
    if (points_.empty()) return Vector3::Zero();
    if (samples_.size() < 2 || length_ <= 0) return points_.front();
    if (fraction <= 0) return points_.front();
    if (fraction >= 1) return points_.back();
    const float d = fraction * length_;
    // Straight waypoints at x = 0, 1 and 3 give sample distances 0, 1 and 3. Fraction 0.5 means d
    // = 1.5, which lies between the last two, so k = 0.25 in segment 1 and the point is x = 1.5.
    auto hi = std::lower_bound(samples_.begin(), samples_.end(), d,
                               [](const Sample& s, float v) { return s.distance < v; });
    if (hi == samples_.begin()) return points_.front();
    if (hi == samples_.end()) return points_.back();
    const Sample& a = *(hi - 1);
    const Sample& b = *hi;
    const float span = b.distance - a.distance;
    const float k = span > 0 ? (d - a.distance) / span : 0.0f;
    // Within one sample step the curve is near straight; blend the parameter.
    const float ua = a.segment == b.segment ? a.u : 0.0f;
    // When the lower sample closes the previous segment, its u of 1 is the same point as u = 0
    // here, so the blend starts from 0.
    return SegmentPoint(b.segment, ua + (b.u - ua) * k);
}

int TweenPath::WaypointAt(float fraction) const {
    if (points_.size() < 2 || length_ <= 0) return 0;
    if (fraction >= 1) return static_cast<int>(points_.size()) - 1;
    const float d = std::max(0.0f, fraction) * length_;
    // The small margin counts a waypoint as reached when rounding leaves d just short of it. The
    // search finds the first waypoint beyond d, and the one before it is the answer; the first
    // entry is 0, so the index cannot go below 0.
    auto it = std::upper_bound(waypointDistance_.begin(), waypointDistance_.end(), d + 1e-6f);
    return static_cast<int>(it - waypointDistance_.begin()) - 1;
}

}  // namespace platform
