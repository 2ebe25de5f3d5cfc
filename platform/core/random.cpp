/*
 * Advances a four-word state and shapes its output into integers, floats, directions and
 * rotations. Every sampler ends in NextUInt, so adding, dropping or reordering a draw changes all
 * later results for the same seed.
 */
#include "platform/core/random.h"

#include <algorithm>
#include <cmath>

#include "platform/math/quaternion.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace platform {

void Random::InitState(uint32_t seed) noexcept {
    constexpr uint32_t kMul = 1812433253u;
    state_.s0 = seed;
    state_.s1 = state_.s0 * kMul + 1;
    state_.s2 = state_.s1 * kMul + 1;
    state_.s3 = state_.s2 * kMul + 1;
}

uint32_t Random::NextUInt() noexcept {
    uint32_t t = state_.s0 ^ (state_.s0 << 11);
    state_.s0 = state_.s1;
    state_.s1 = state_.s2;
    state_.s2 = state_.s3;
    state_.s3 = state_.s3 ^ (state_.s3 >> 19) ^ t ^ (t >> 8);
    return state_.s3;
}

int Random::Range(int minInclusive, int maxExclusive) noexcept {
    // Returns without a draw, so an empty range leaves the state as it was.
    if (minInclusive == maxExclusive) return minInclusive;
    // 64-bit arithmetic keeps the span from overflowing when the bounds are near the two ends of
    // int.
    int64_t lo = minInclusive, hi = maxExclusive;
    if (lo < hi) {
        auto span = static_cast<uint64_t>(hi - lo);
        return static_cast<int>(lo + static_cast<int64_t>(NextUInt() % span));
    }
    // Counts down from lo: Range(5, 2) has span 3 and gives 5, 4 or 3.
    auto span = static_cast<uint64_t>(lo - hi);
    return static_cast<int>(lo - static_cast<int64_t>(NextUInt() % span));
}

float Random::Value() noexcept {
    // Keeps the low 23 bits, whose largest value equals the divisor, so 1 is reachable.
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f;
}

float Random::Range(float min, float max) noexcept {
    float t = Value();
    return t * max + (1.0f - t) * min;
}

namespace {
constexpr float kTwoPi = 6.28318530717958647692f;
}  // namespace

Vector3 Random::OnUnitSphere() noexcept {
    // Uniform height and longitude give a uniform point on the sphere.
    const float z = Range(-1.0f, 1.0f);
    const float phi = Range(0.0f, kTwoPi);
    // Rounding could push the difference just below zero, and the square root would then be NaN.
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(phi), r * std::sin(phi), z};
}

Vector3 Random::InsideUnitSphere() noexcept {
    const Vector3 dir = OnUnitSphere();
    // Volume grows with the cube of the radius, so the cube root evens out the density: a draw of
    // 0.125 gives radius 0.5.
    const float r = std::cbrt(Value());
    return {dir.x * r, dir.y * r, dir.z * r};
}

Vector2 Random::InsideUnitCircle() noexcept {
    const float phi = Range(0.0f, kTwoPi);
    // Area grows with the square, hence the square root: 0.25 gives 0.5.
    const float r = std::sqrt(Value());
    return {r * std::cos(phi), r * std::sin(phi)};
}

Quaternion Random::RotationUniform() noexcept {
    // Shoemake's subgroup algorithm: three uniforms, a uniform unit quaternion.
    const float u1 = Value();
    const float u2 = Range(0.0f, kTwoPi);
    const float u3 = Range(0.0f, kTwoPi);
    const float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
    return {a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)};
}

}  // namespace platform
