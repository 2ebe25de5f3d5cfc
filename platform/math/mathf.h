/*
 * Stateless scalar helpers for floats and ints, on which the other math types build. Trigonometry
 * takes radians, while the functions with Angle in their name work in degrees and wrap at 360.
 * Many helpers rest on a few others: Clamp01 bounds interpolation, Repeat drives the wrapping
 * ones, and Round decides ties for RoundToInt. SmoothDamp needs state between calls, which the
 * caller keeps in `currentVelocity`.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace platform::Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
// Smallest positive subnormal float.
inline constexpr float Epsilon = 1.401298e-45f;
// Multiply degrees by this before calling Sin, Cos or Tan.
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 57.29578f;

[[nodiscard]] inline float Sin(float f) {
    return std::sin(f);
}
[[nodiscard]] inline float Cos(float f) {
    return std::cos(f);
}
[[nodiscard]] inline float Tan(float f) {
    return std::tan(f);
}
[[nodiscard]] inline float Asin(float f) {
    return std::asin(f);
}
[[nodiscard]] inline float Acos(float f) {
    return std::acos(f);
}
[[nodiscard]] inline float Atan(float f) {
    return std::atan(f);
}
[[nodiscard]] inline float Atan2(float y, float x) {
    return std::atan2(y, x);
}
[[nodiscard]] inline float Sqrt(float f) {
    return std::sqrt(f);
}
[[nodiscard]] inline float Pow(float f, float p) {
    return std::pow(f, p);
}
[[nodiscard]] inline float Exp(float p) {
    return std::exp(p);
}
[[nodiscard]] inline float Log(float f) {
    return std::log(f);
}
// Change of base: Log(8, 2) is 3 up to rounding. A base of 1 divides by zero.
[[nodiscard]] inline float Log(float f, float base) {
    return std::log(f) / std::log(base);
}
[[nodiscard]] inline float Log10(float f) {
    return std::log10(f);
}

[[nodiscard]] constexpr float Abs(float f) {
    return f < 0.0f ? -f : f;
}
// The most negative int has no positive counterpart, so it must not be passed.
[[nodiscard]] constexpr int Abs(int v) {
    return v < 0 ? -v : v;
}
[[nodiscard]] constexpr float Min(float a, float b) {
    return a < b ? a : b;
}
[[nodiscard]] constexpr int Min(int a, int b) {
    return a < b ? a : b;
}
[[nodiscard]] constexpr float Max(float a, float b) {
    return a > b ? a : b;
}
[[nodiscard]] constexpr int Max(int a, int b) {
    return a > b ? a : b;
}
// An empty list gives 0.
[[nodiscard]] constexpr float Min(std::initializer_list<float> values) {
    return values.size() == 0 ? 0.0f : std::min(values);
}
[[nodiscard]] constexpr int Min(std::initializer_list<int> values) {
    return values.size() == 0 ? 0 : std::min(values);
}
[[nodiscard]] constexpr float Max(std::initializer_list<float> values) {
    return values.size() == 0 ? 0.0f : std::max(values);
}
[[nodiscard]] constexpr int Max(std::initializer_list<int> values) {
    return values.size() == 0 ? 0 : std::max(values);
}

// 1 for zero as well, unlike std::signbit-based signs.
[[nodiscard]] constexpr float Sign(float f) {
    return f >= 0.0f ? 1.0f : -1.0f;
}

// Expects min <= max. With the bounds reversed, a value below `min` returns `min` without `max`
// being looked at.
[[nodiscard]] constexpr float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
}
[[nodiscard]] constexpr int Clamp(int value, int min, int max) {
    return value < min ? min : (value > max ? max : value);
}
[[nodiscard]] constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

[[nodiscard]] inline float Floor(float f) {
    return std::floor(f);
}
[[nodiscard]] inline float Ceil(float f) {
    return std::ceil(f);
}
// Rounds towards negative infinity, unlike a plain cast: -1.5 gives -2, not -1. The result has to
// fit in an int.
[[nodiscard]] inline int FloorToInt(float f) {
    return static_cast<int>(std::floor(f));
}
[[nodiscard]] inline int CeilToInt(float f) {
    return static_cast<int>(std::ceil(f));
}

// Halves go to the even neighbour; done by hand so the FPU rounding mode cannot change it.
[[nodiscard]] inline float Round(float f) {
    const float lower = std::floor(f);
    const float diff = f - lower;
    if (diff < 0.5f) return lower;
    if (diff > 0.5f) return lower + 1.0f;
    // Only exact halves get here: 2.5 has the even lower neighbour 2 and stays there, while 3.5
    // moves up to 4.
    return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}
[[nodiscard]] inline int RoundToInt(float f) {
    return static_cast<int>(Round(f));
}

[[nodiscard]] constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
[[nodiscard]] constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
// The inverse of Lerp: 15 between 10 and 20 gives 0.5. A reversed range works too, and an empty
// one gives 0 instead of dividing by zero.
[[nodiscard]] constexpr float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

[[nodiscard]] inline bool Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude, about 1 at a million. Near zero the Epsilon
    // term takes over; without it, two equal zeros would fail the strict comparison.
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

// Wraps t into [0, length].
[[nodiscard]] inline float Repeat(float t, float length) {
    // Floor makes negative input wrap upwards: Repeat(-1, 5) is -1 + 5 = 4. The clamp catches
    // rounding that would land just outside the range. `length` must not be zero.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
[[nodiscard]] inline float PingPong(float t, float length) {
    // One full trip there and back is twice the length. PingPong(7, 5) is 5 - |7 - 5| = 3.
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
}

// Shortest signed difference between two angles, in (-180, 180].
[[nodiscard]] inline float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // Going more than half a turn is shorter the other way. From 10 to 350 the wrapped difference
    // is 340, which becomes -20.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}
[[nodiscard]] inline float LerpAngle(float a, float b, float t) {
    // The result is not wrapped: going from 350 to 10 at t = 0.5 gives 360.
    return a + DeltaAngle(a, b) * Clamp01(t);
}

[[nodiscard]] inline float MoveTowards(float current, float target, float maxDelta) {
    // Returning the target itself prevents overshoot and rounding drift on the last step. A
    // negative maxDelta fails this test and moves away from the target.
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}
[[nodiscard]] inline float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // Aiming at current + delta rather than `target` makes the step take the short way round; the
    // result may lie outside 0..360.
    return MoveTowards(current, current + delta, maxDelta);
}

// `t` is the fraction of the way, not a value between `from` and `to`. SmoothStep(0, 10, 0.25)
// eases 0.25 to 0.15625 and returns 1.5625.
[[nodiscard]] constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

// Critically damped spring; the cubic stands in for exp(-omega*dt). Never passes the target.
[[nodiscard]] inline float SmoothDamp(float current, float target, float& currentVelocity,
                                      float smoothTime, float maxSpeed, float deltaTime) {
    // Keeps omega finite when a caller passes zero or a negative time.
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    // Limiting the distance the spring sees is what limits the speed. The target is then moved to
    // match, so the spring still starts from `current`.
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Compares the side the target was on with the side the output landed on. If the target has
    // been passed, the output snaps to it and the velocity is cleared, so the next call does not
    // swing back.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        currentVelocity = 0.0f;
    }
    return output;
}
[[nodiscard]] inline float SmoothDampAngle(float current, float target, float& currentVelocity,
                                           float smoothTime, float maxSpeed, float deltaTime) {
    // Unwraps the target to within half a turn of `current`, so the spring turns the short way.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

// Zero passes the bit test and counts as a power of two.
[[nodiscard]] constexpr bool IsPowerOfTwo(int value) {
    return (value & (value - 1)) == 0;
}
[[nodiscard]] constexpr int NextPowerOfTwo(int value) {
    // Subtracting one first lets an exact power map to itself. The shifts then fill every bit
    // below the highest: 5 becomes 4, then 7, and adding one gives 8. An input of 0 wraps round
    // and returns 0.
    unsigned v = static_cast<unsigned>(value) - 1u;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return static_cast<int>(v + 1u);
}
[[nodiscard]] constexpr int ClosestPowerOfTwo(int value) {
    const int next = NextPowerOfTwo(value);
    const int prev = next >> 1;
    // A tie goes up: 6 is 2 away from both 4 and 8 and gives 8, while 5 gives 4.
    return (value - prev < next - value) ? prev : next;
}

}  // namespace platform::Mathf
