#pragma once

#include "arena/match/spawn_service_base.h"

namespace Arena {

// The player's side: keeps the angle and force of its last shot, which the
// gauge and the previous shot's arc show (0 before the first shot).
class PlayerSpawnService : public SpawnServiceBase {
public:
    [[nodiscard]] float LastAngle() const noexcept { return lastAngle_; }
    [[nodiscard]] float LastForce() const noexcept { return lastForce_; }

    ArenaArrow* Shoot(float angle, float force, float damage);

private:
    float lastAngle_ = 0;
    float lastForce_ = 0;
};

}  // namespace Arena
