/*
 * Geometry helpers that limit an angle to an arc and project a point onto a segment.
 */
#include "framework/utils/boss_gameplay_extensions.h"

#include <cmath>

#include "platform/math/mathf.h"

// Works from the arc's middle: for -30 to 30, half is 30 and mid is 0. An angle of 50 has delta
// -50, so it lies 20 outside and moves back to 30. An angle inside returns as given, unwrapped:
// 370 stays 370.
float BossGameplay_Extensions::ClampAngle(float current, float min, float max) {
    const float width = std::abs(std::fmod(min - max + 180.0f, 360.0f) - 180.0f);
    const float half = width / 2;
    const float mid = min + half;

    float t = (mid - current) - std::floor((mid - current) / 360.0f) * 360.0f;
    t = std::clamp(t, 0.0f, 360.0f);
    const float delta = t > 180.0f ? t - 360.0f : t;

    const float offset = std::abs(delta) - half;
    if (offset <= 0) return current;
    if (-offset < delta && delta < offset) return mid;
    const float target = current + delta;
    if (std::abs(target - current) <= offset) return target;
    return current + offset * (target - current >= 0 ? 1.0f : -1.0f);
}

platform::Vector3 BossGameplay_Extensions::ClosestPointOnLineSegment(const platform::Vector3& point,
                                                                     const platform::Vector3& a,
                                                                     const platform::Vector3& b) {
    platform::Vector3 dir = b - a;
    const float lengthSq = dir.SqrMagnitude();
    const float length = std::sqrt(lengthSq);
    // A segment of almost no length gets a zero direction, so t is 0 and the result is a.
    dir = length > 0.00001f ? dir / length : platform::Vector3::Zero();
    const float t = platform::Vector3::Dot(point - a, dir);
    if (t < 0) return a;
    // Comparing squares works because t is not negative here.
    if (t * t > lengthSq) return b;
    return a + dir * t;
}
