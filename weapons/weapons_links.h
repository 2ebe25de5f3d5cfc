#pragma once

namespace Keldrath_Game::SuperWeapons {

// Fills the level flow's registrations that the super weapons answer: the
// camera's fight targets, the magic-use figure of the level report, the win
// wait during a weapon's demo, the ability charge at the level start and
// after the payment, the ability button's role in the battle controls, the
// magic chests the fight's arrows open and its volleys aim at.
// Called by whoever boots the world.
void InstallWeaponsLinks();

}  // namespace Keldrath_Game::SuperWeapons
