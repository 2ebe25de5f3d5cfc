#pragma once

#include <vector>

#include "platform/math/vector3.h"

// A closed flight path through authored points, drawn as a smooth curve and
// walked by distance: any distance lands on it, the path looping at its end.
class BossDragonPath {
public:
    // Samples taken between two authored points.
    static constexpr int kSamplesPerSpan = 16;

    BossDragonPath() = default;
    explicit BossDragonPath(const std::vector<platform::Vector3>& points);

    [[nodiscard]] bool empty() const noexcept { return samples_.empty(); }
    [[nodiscard]] float length() const noexcept { return length_; }
    [[nodiscard]] platform::Vector3 PointAtDistance(float distance) const;

private:
    std::vector<platform::Vector3> samples_;
    std::vector<float> distances_;  // from the first sample to each sample
    float length_ = 0;
};
