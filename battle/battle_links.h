#pragma once

namespace Keldrath_Game::Gameplay {

// Fills the level flow's registrations that the fight answers: the level
// report's difficulty, shot and army figures, the level result for the
// difficulty model, and the enemies left when the level is won at once.
// Called by whoever boots the world.
void InstallBattleLinks();

}  // namespace Keldrath_Game::Gameplay
