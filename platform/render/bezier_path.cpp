/*
 * Flattens bezier segments into a polyline once, at construction, and answers later queries from
 * that polyline. cumulative_ runs parallel to vertices_ and holds the distance from the start to
 * each vertex. A query first brings its distance into range with Wrap, then finds the segment with
 * SegmentAt and interpolates along it.
 */
#include "platform/render/bezier_path.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// The four weights sum to 1; t = 0 gives a and t = 1 gives d, so neighbouring segments meet at
// their anchor.
Vector3 Cubic(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, float t) {
    const float u = 1 - t;
    return a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t);
}
}  // namespace

BezierPath::BezierPath(std::vector<Vector3> points, bool closed, int samples) {
    samples = std::max(1, samples);
    if (points.size() < 4) {
        vertices_ = std::move(points);
        if (closed && !vertices_.empty()) vertices_.push_back(vertices_.front());
    } else {
        if (closed) {
            // Close with a segment from the last anchor back to the first.
            const Vector3 last = points.back(), first = points.front();
            // Each new handle mirrors the one across its anchor, which keeps the joins smooth.
            // Four points become seven, that is two segments.
            points.push_back(last + (last - points[points.size() - 2]));
            points.push_back(first + (first - points[1]));
            points.push_back(first);
        }
        vertices_.push_back(points[0]);
        // Steps by three because segments share an anchor; trailing points that do not fill a
        // segment are ignored. Seven points at 32 samples give 65 vertices, as s starts at 1 to
        // avoid repeating the anchor.
        for (std::size_t i = 0; i + 3 < points.size(); i += 3)
            for (int s = 1; s <= samples; ++s)
                vertices_.push_back(Cubic(points[i], points[i + 1], points[i + 2], points[i + 3],
                                          static_cast<float>(s) / static_cast<float>(samples)));
    }
    cumulative_.resize(vertices_.size(), 0);
    for (std::size_t i = 1; i < vertices_.size(); ++i)
        cumulative_[i] = cumulative_[i - 1] + Vector3::Distance(vertices_[i - 1], vertices_[i]);
}

BezierPath BezierPath::Through(const std::vector<Vector3>& p, bool closed) {
    if (p.size() < 2) return BezierPath(p, closed);
    std::vector<Vector3> control;
    const std::size_t n = p.size();
    auto at = [&](long i) {
        // Index -1 of four points is 3 on a closed path and 0 on an open one.
        if (closed) return p[static_cast<std::size_t>((i % static_cast<long>(n) + static_cast<long>(n)) %
                                                      static_cast<long>(n))];
        return p[static_cast<std::size_t>(std::clamp(i, 0L, static_cast<long>(n) - 1))];
    };
    const long segments = closed ? static_cast<long>(n) : static_cast<long>(n) - 1;
    control.push_back(p[0]);
    for (long i = 0; i < segments; ++i) {
        const Vector3 a = at(i), b = at(i + 1);
        // A sixth of the span between the neighbours: for points at 0, 3 and 6, the handle leaving
        // 3 sits at 4.
        const Vector3 ta = (at(i + 1) - at(i - 1)) * (1.0f / 6.0f);
        const Vector3 tb = (at(i + 2) - at(i)) * (1.0f / 6.0f);
        control.push_back(a + ta);
        control.push_back(b - tb);
        control.push_back(b);
    }
    // A closed path already ends on p[0] here, so passing true would add another segment.
    return BezierPath(control, false);
}

// For length 10, Loop turns 12 into 2, -3 into 7 and 10 itself into 0; Reverse turns 12 into 8;
// Stop turns it into 10.
float BezierPath::Wrap(float d, EndOfPathInstruction end) const {
    const float len = length();
    if (len <= 0) return 0;
    switch (end) {
        case EndOfPathInstruction::Loop: d = std::fmod(d, len); return d < 0 ? d + len : d;
        case EndOfPathInstruction::Reverse: {
            float m = std::fmod(std::abs(d), 2 * len);
            return m > len ? 2 * len - m : m;
        }
        case EndOfPathInstruction::Stop: return std::clamp(d, 0.0f, len);
    }
    return d;
}

// Returns the index of the segment's end vertex, so i - 1 is valid. Needs at least two vertices,
// which callers check; the clamp keeps d equal to the full length on the last segment.
std::size_t BezierPath::SegmentAt(float d) const {
    auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), d);
    std::size_t i = static_cast<std::size_t>(it - cumulative_.begin());
    return std::clamp<std::size_t>(i, 1, vertices_.size() - 1);
}

Vector3 BezierPath::GetPointAtDistance(float distance, EndOfPathInstruction end) const {
    if (vertices_.empty()) return {};
    if (vertices_.size() == 1) return vertices_[0];
    const float d = Wrap(distance, end);
    const std::size_t i = SegmentAt(d);
    const float span = cumulative_[i] - cumulative_[i - 1];
    // Repeated vertices give a span of zero, which must not be divided by.
    const float t = span > 0 ? (d - cumulative_[i - 1]) / span : 0;
    return Vector3::Lerp(vertices_[i - 1], vertices_[i], t);
}

Vector3 BezierPath::GetDirectionAtDistance(float distance, EndOfPathInstruction end) const {
    if (vertices_.size() < 2) return Vector3::Forward();
    const std::size_t i = SegmentAt(Wrap(distance, end));
    // The direction is that of the straight piece, so it changes in steps at the vertices.
    return (vertices_[i] - vertices_[i - 1]).Normalized();
}

Quaternion BezierPath::GetRotationAtDistance(float distance, EndOfPathInstruction end) const {
    return Quaternion::LookRotation(GetDirectionAtDistance(distance, end));
}

float BezierPath::GetClosestDistanceAlongPath(const Vector3& point) const {
    float best = 0, bestSq = 1e30f;
    for (std::size_t i = 1; i < vertices_.size(); ++i) {
        const Vector3 a = vertices_[i - 1], ab = vertices_[i] - a;
        const float lenSq = ab.SqrMagnitude();
        // Projects the point onto the segment and clamps to its ends. On equal distances the
        // earlier segment wins.
        const float t = lenSq > 0 ? std::clamp(Vector3::Dot(point - a, ab) / lenSq, 0.0f, 1.0f) : 0;
        const float sq = (a + ab * t - point).SqrMagnitude();
        if (sq < bestSq) {
            bestSq = sq;
            best = cumulative_[i - 1] + (cumulative_[i] - cumulative_[i - 1]) * t;
        }
    }
    return best;
}

}  // namespace platform
