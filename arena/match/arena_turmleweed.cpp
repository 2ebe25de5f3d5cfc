#include "arena/match/arena_turmleweed.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"

namespace Arena {

void ArenaTurmleweed::Update() {
    const float dt = world().time().deltaTime;
    // Kept within a turn so a long match never loses precision.
    angle_ = std::fmod(angle_ + 360 * dt, 360.0f);
    platform::Transform& t = transform();
    t.SetEulerAngles({angle_, 0, 0});
    t.SetPosition(t.position() + platform::Vector3::Forward() * (speed * dt));
}

}  // namespace Arena
