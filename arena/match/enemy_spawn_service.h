#pragma once

#include "arena/match/spawn_service_base.h"

namespace Arena {

// The opponent's side: its arrows leave from the point its aiming last
// worked out, at the bot's own launch speed, and its health is what its
// equipment gives times `healthModify` (the first wins' opponents have
// theirs authored in the configuration).
class EnemySpawnService : public SpawnServiceBase {
public:
    EnemySpawnService() { direction = -1; }

    float healthModify = 1;
    // The opponent's launch speed.
    float force = 20;

    [[nodiscard]] float Force() const noexcept { return force; }
};

}  // namespace Arena
