/*
 * Works out a ballistic launch angle between two points, throws a body at that angle and previews
 * the flight. Shoot and OnDrawGizmos both start from CalculateAngle, which answers in degrees, and
 * turn its result back into radians for the sine and cosine.
 */
#include "dev/tools/editor_shooter.h"

#include <cmath>
#include <string>

#include "framework/log/print.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/debug_draw.h"

namespace {
constexpr float kRadToDeg = 57.29578f;
}

float EditorShooter::CalculateAngle() const {
    if (!a || !b) return 0;
    const float v = force;
    const float g = platform::Physics::gravity().y;
    const platform::Vector3 pa = a->position(), pb = b->position();
    const float dx = pa.x - pb.x;
    const float dy = pa.y - pb.y;
    // With downward gravity g is negative, and dx and dy run from b to a, so the signs cancel. For
    // gravity -10, force 10 and b 8 units to the right at equal height, d is 10000 - 6400 = 3600
    // and the angle is atan2(100 - 60, 80), about 26.6 degrees.
    const float d = v * v * v * v - g * (g * dx * dx + 2 * v * v * dy);
    if (d < 0) return 0;
    return std::atan2(v * v - std::sqrt(d), g * dx) * kRadToDeg;
}

void EditorShooter::Shoot() {
    const float theta = CalculateAngle();
    lastAngle = theta;
    if (!rb) return;
    platform::GameObject& shot =
        world().Instantiate(*rb, transform().position(), platform::Quaternion::Identity());
    if (auto* body = shot.GetComponent<platform::Rigidbody>()) {
        const float r = theta / kRadToDeg;
        // VelocityChange ignores the mass, so force is the launch speed itself, as the angle
        // formula assumes.
        body->AddForce({std::cos(r) * force, std::sin(r) * force, 0}, platform::ForceMode::VelocityChange);
    }
}

platform::Vector3 EditorShooter::CalculateForce(float angDeg, float f, float dirSwitch, platform::Vector3& dir) const {
    const float r = angDeg / kRadToDeg;
    dir = {std::cos(r) * dirSwitch, std::sin(r), 0};
    return dir * f;
}

void EditorShooter::OnDrawGizmos() {
    const float theta = CalculateAngle();
    Print::Log(std::to_string(theta));
    const float r = theta / kRadToDeg;
    const float g2 = std::fabs(platform::Physics::gravity2D().y);
    const platform::Vector3 p = transform().position();
    for (int i = 0; i < 100; ++i) {
        const float t = 0.05f + 0.1f * static_cast<float>(i);
        platform::DebugDraw::DrawSphere(
            {p.x + std::cos(r) * force * t, p.y + std::sin(r) * force * t - 0.5f * g2 * t * t, p.z}, 0.2f,
            platform::Color::White());
    }
}
