#include "battle/bastion/aim_drag.h"

#include <cmath>

#include "platform/math/mathf.h"

namespace Keldrath_Game::Gameplay {

float AimDrag::Dist(platform::Vector2 startPoint, platform::Vector2 pointer) {
    return (startPoint - pointer).Magnitude() / sceen * 100;
}

float AimDrag::Pull(float dist, float forceSence) {
    // A sense of 0 gives 0/0 without a drag: no pull then.
    const float r = dist / forceSence;
    return std::isnan(r) ? 0.0f : platform::Mathf::Clamp01(r);
}

float AimDrag::Angle(platform::Vector2 startPoint, platform::Vector2 pointer) {
    const platform::Vector2 v = startPoint - pointer;
    const float m = v.Magnitude();
    const platform::Vector2 d = m > 0.00001f ? v / m : platform::Vector2{};
    return std::atan2(std::fabs(d.x), d.y) * platform::Mathf::Rad2Deg - 90;
}

platform::Vector2 AimDrag::Force(platform::Vector2 startPoint, platform::Vector2 pointer, float forceSence, float xOrt,
                                 float yOrt, platform::Vector2 maxForce) {
    const platform::Vector2 v = startPoint - pointer;
    const float m = v.Magnitude();
    const platform::Vector2 d = m > 0.00001f ? v / m : platform::Vector2{};
    const float pull = Pull(Dist(startPoint, pointer), forceSence);
    float x = d.x * xOrt * (maxForce.x * pull);
    const float y = d.y * yOrt * (maxForce.y * pull);
    // The drag's sideways direction never turns the shot backwards; 0 counts as positive.
    if ((x >= 0) != (maxForce.x >= 0)) x = -x;
    return {x, y};
}

platform::Vector2 AimDrag::Clamp(platform::Vector2 f, platform::Vector2 minForce, platform::Vector2 maxForce) {
    const auto one = [](float v, float lo, float hi) { return lo > v ? lo : (v > hi ? hi : v); };
    return {one(f.x, minForce.x, maxForce.x), one(f.y, minForce.y, maxForce.y)};
}

platform::Vector2 AimDrag::Ease(platform::Vector2 current, platform::Vector2 target, float dt) {
    return current + (target - current) * platform::Mathf::Clamp01(5 * dt);
}

platform::Vector2 AimDrag::DragFor(platform::Vector2 force, float forceSence, float xOrt, float yOrt,
                                   platform::Vector2 maxForce) {
    // force = d ∘ (xOrt·maxX, yOrt·maxY) · pull with d the unit drag-back
    // direction, so d·pull = force / scale per component.
    const float sx = xOrt * maxForce.x;
    const float sy = yOrt * maxForce.y;
    const platform::Vector2 dp{sx != 0 ? force.x / sx : 0.0f, sy != 0 ? force.y / sy : 0.0f};
    const float pull = dp.Magnitude();
    if (pull <= 0) return {};
    const float dist = pull * forceSence / 100 * sceen;
    // The drag goes back from the anchor: pointer = start - v.
    return dp / pull * -dist;
}

}  // namespace Keldrath_Game::Gameplay
