#pragma once

#include <vector>

#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace platform {

enum class EndOfPathInstruction { Loop = 0, Reverse = 1, Stop = 2 };

// An authored curve of cubic bezier segments (anchor, handle, handle, anchor,
// ...), sampled evenly so points can be asked by distance along it.
class BezierPath {
public:
    BezierPath() = default;
    // `points`: a1 h1 h2 a2 [h h a ...]; fewer than 4 points make a polyline.
    explicit BezierPath(std::vector<Vector3> points, bool closed = false, int samplesPerSegment = 32);
    // A smooth curve through the given points (handles chosen automatically).
    static BezierPath Through(const std::vector<Vector3>& points, bool closed = false);

    [[nodiscard]] float length() const noexcept { return cumulative_.empty() ? 0 : cumulative_.back(); }
    [[nodiscard]] Vector3 GetPointAtDistance(float distance,
                                             EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    [[nodiscard]] Vector3 GetDirectionAtDistance(float distance,
                                                 EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    [[nodiscard]] Quaternion GetRotationAtDistance(float distance,
                                                   EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    // t in 0..1 over the whole length.
    [[nodiscard]] Vector3 GetPointAtTime(float t, EndOfPathInstruction end = EndOfPathInstruction::Loop) const {
        return GetPointAtDistance(t * length(), end);
    }
    [[nodiscard]] float GetClosestDistanceAlongPath(const Vector3& point) const;
    [[nodiscard]] const std::vector<Vector3>& vertices() const noexcept { return vertices_; }

private:
    [[nodiscard]] float Wrap(float distance, EndOfPathInstruction end) const;
    [[nodiscard]] std::size_t SegmentAt(float d) const;

    std::vector<Vector3> vertices_;
    std::vector<float> cumulative_;
};

}  // namespace platform
