#pragma once

#include "platform/math/vector3.h"

namespace Keldrath_Game::Gameplay {
class Arrowman;
class Bastion;
class BastionMans;
}  // namespace Keldrath_Game::Gameplay

namespace platform {
class ParticleSystem;
}

namespace Keldrath_Game::SuperWeapons::Effects {

// The sides of the level in play; null outside a level.
Gameplay::BastionMans* PlayerMans();
Gameplay::BastionMans* EnemyMans();
Gameplay::Bastion* PlayerBastion();
Gameplay::Bastion* EnemyBastion();
// The level's turn is the player's.
bool IsPlayersTurn();
// Moves an authored effect and plays it with its children; nothing without one.
void PlayAt(platform::ParticleSystem* effect, const platform::Vector3& at);

}  // namespace Keldrath_Game::SuperWeapons::Effects
