/*
 * Keeps a shot's angle and force before launching, so arrow listeners read the new values.
 */
#include "arena/match/player_spawn_service.h"

namespace Arena {

ArenaArrow* PlayerSpawnService::Shoot(float angle, float force, float damage) {
    lastAngle_ = angle;
    lastForce_ = force;
    return SpawnArrow(angle, force, damage);
}

}  // namespace Arena
