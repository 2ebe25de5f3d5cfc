#pragma once

namespace Keldrath_Game::UI {

// Fills the level flow's registrations that the level interface answers: the
// key-chest room of the level-end chain, the coin burst of the win screen,
// the counters' plus buttons and the compensation mode of the chest room;
// the fight's key counter and coin burst, the merge board's tutorial.
// Called by whoever boots the world.
void InstallLevelUiLinks();

}  // namespace Keldrath_Game::UI
