/*
 * Works out an arrow's flight in two ways: step by step, to find where it enters a box, and in
 * closed form, to find the angle that reaches a target.
 */
#include "arena/match/arena_ballistics.h"

#include <cmath>

namespace Arena {

namespace {
constexpr float kDegrees = 57.29578f;
}

bool ArenaTargetBox::Contains(platform::Vector2 p) const noexcept {
    return std::abs(p.x - center.x) <= half.x && std::abs(p.y - center.y) <= half.y;
}

platform::Vector2 ArenaShot::Velocity() const noexcept {
    const float a = angleDegrees / kDegrees;
    return {std::cos(a) * speed * facing, std::sin(a) * speed};
}

std::optional<platform::Vector2> ArenaShot::FirstHit(const ArenaTargetBox& box, float dt, int maxSteps,
                                                     float floor) const noexcept {
    platform::Vector2 p = from;
    platform::Vector2 v = Velocity();
    for (int i = 0; i < maxSteps; ++i) {
        // Velocity first, then position, as the physics moves an arrow.
        v.y -= gravity * dt;
        p = p + v * dt;
        // Tested before the floor, so a point inside the box counts even when it lies below the
        // floor.
        if (box.Contains(p)) return p;
        if (p.y < floor) return std::nullopt;
    }
    return std::nullopt;
}

std::optional<float> ArenaPerfectAngle(platform::Vector2 from, platform::Vector2 target, float speed,
                                       float gravity) noexcept {
    const float x = std::abs(target.x - from.x);
    const float y = target.y - from.y;
    const float v2 = speed * speed;
    const float root = v2 * v2 - gravity * (gravity * x * x + 2 * y * v2);
    if (root < 0 || x <= 0) return std::nullopt;
    // Subtracting the root picks the flatter of the two arcs: speed 20, gravity 9.81 and a target
    // 20 away at the same height give about 14.7 degrees.
    return std::atan2(v2 - std::sqrt(root), gravity * x) * kDegrees;
}

}  // namespace Arena
