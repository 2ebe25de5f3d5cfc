#pragma once

#include <vector>

#include "platform/math/vector3.h"

namespace Keldrath_Game::Gameplay {
class Arrowman;
class Bastion;
class BastionMans;
}  // namespace Keldrath_Game::Gameplay

namespace platform {
class ParticleSystem;
class Rigidbody;
class Transform;
}  // namespace platform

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

// A copy of the enemy's living archers: a death takes a unit out of the list.
[[nodiscard]] std::vector<Gameplay::Arrowman*> LivingEnemies();
// Whether the unit fights for the enemy, dead or alive.
[[nodiscard]] bool IsEnemyUnit(const Gameplay::Arrowman& man);
// The body a weapon holds a ragdolled unit by: the torso bone's body when the
// unit has bones, else its first ragdoll part.
[[nodiscard]] platform::Rigidbody* TorsoBody(const Gameplay::Arrowman& man);
[[nodiscard]] platform::Transform* TorsoBone(const Gameplay::Arrowman& man);

}  // namespace Keldrath_Game::SuperWeapons::Effects
