/*
 * Walks its object straight toward a destination on each physics step, turning it to face the way
 * and keeping its height.
 */
#include "bonus/crowd/ground_agent.h"

#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/math/quaternion.h"

namespace Bonus_Level_3 {

void GroundAgent::SetDestination(const platform::Vector3& destination) {
    destination_ = destination;
    hasDestination_ = true;
}

void GroundAgent::FixedUpdate() {
    if (!hasDestination_) return;
    platform::Transform& t = transform();
    const platform::Vector3 at = t.position();
    platform::Vector3 way{destination_.x - at.x, 0, destination_.z - at.z};
    const float left = way.Magnitude() - stoppingDistance;
    if (left <= 1e-4f) return;
    const float step = speed * world().time().fixedDeltaTime;
    way = way.Normalized();
    // The last step is cut to the distance left: a step of 0.1 with 0.04 to go moves 0.04, so the
    // agent doesn't overshoot.
    t.SetPosition(at + way * (step < left ? step : left));
    t.SetRotation(platform::Quaternion::LookRotation(way));
}

}  // namespace Bonus_Level_3
