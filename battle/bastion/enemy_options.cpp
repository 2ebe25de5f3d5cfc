/*
 * Makes a hitting force from two separate draws, so a low forward value can come with a high
 * upward one.
 */
#include "battle/bastion/enemy_options.h"

#include "platform/core/random.h"
#include "platform/core/world.h"

namespace Keldrath_Game::Gameplay {

platform::Vector2 EnemyOptions::CalculateNextForce() const {
    auto& random = platform::World::Current().random();
    const float x = random.Range(minForward, maxForward);
    const float y = random.Range(minUp, maxUp);
    return {x, y};
}

}  // namespace Keldrath_Game::Gameplay
