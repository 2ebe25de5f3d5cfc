#pragma once

namespace Lobby {

// Fills the level flow's registrations that the lobby answers: the lobby
// scene and its tab bar for the level's screens, the timed chest and the
// battle pass of the payment, the quests and skins that hear the payment,
// the fader's longer wait over built bricks; the fight's picked hero and
// kills, the merge board's tab bar, heroes, skins and quests, the level
// counters' shop and bricks. Called by whoever boots the world.
void InstallLobbyLinks();

}  // namespace Lobby
