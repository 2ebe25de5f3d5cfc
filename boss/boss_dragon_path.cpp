/*
 * Samples a looping Catmull-Rom curve once, on construction, and stores beside each sample its
 * running distance from the start. Lookups then wrap the distance into one lap, find the enclosing
 * pair of samples by binary search and interpolate linearly between them.
 */
#include "boss/boss_dragon_path.h"

#include <algorithm>
#include <cmath>

namespace {

// Blends so that t = 0 gives p1 and t = 1 gives p2; p0 and p3 only shape the tangents.
platform::Vector3 CatmullRom(const platform::Vector3& p0, const platform::Vector3& p1, const platform::Vector3& p2,
                             const platform::Vector3& p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5f;
}

}  // namespace

BossDragonPath::BossDragonPath(const std::vector<platform::Vector3>& points) {
    const std::size_t n = points.size();
    if (n == 0) return;
    if (n == 1) {
        samples_ = {points.front()};
        distances_ = {0};
        return;
    }
    // Indices wrap, so the caller adds n before subtracting 1 to keep the unsigned index from
    // underflowing at i = 0.
    const auto at = [&](std::size_t i) { return points[i % n]; };
    for (std::size_t i = 0; i < n; ++i)
        for (int s = 0; s < kSamplesPerSpan; ++s)
            samples_.push_back(CatmullRom(at(i + n - 1), at(i), at(i + 1), at(i + 2),
                                          static_cast<float>(s) / kSamplesPerSpan));
    samples_.push_back(points.front());
    distances_.resize(samples_.size());
    for (std::size_t i = 1; i < samples_.size(); ++i)
        distances_[i] = distances_[i - 1] + platform::Vector3::Distance(samples_[i - 1], samples_[i]);
    length_ = distances_.back();
}

platform::Vector3 BossDragonPath::PointAtDistance(float distance) const {
    if (samples_.empty()) return {};
    if (length_ <= 0) return samples_.front();
    float d = std::fmod(distance, length_);
    if (d < 0) d += length_;
    const auto it = std::upper_bound(distances_.begin(), distances_.end(), d);
    // Rounding can make d equal length_, which puts the search at the end; the clamp then selects
    // the last segment.
    const std::size_t i = std::clamp<std::size_t>(static_cast<std::size_t>(it - distances_.begin()), 1, samples_.size() - 1);
    const float span = distances_[i] - distances_[i - 1];
    const float t = span > 0 ? (d - distances_[i - 1]) / span : 0;
    return samples_[i - 1] + (samples_[i] - samples_[i - 1]) * t;
}
