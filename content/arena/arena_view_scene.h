#pragma once

namespace platform {
class Scene;
}

namespace content {

// The arena's lobby page ("ArenaView", added over the level by the tab bar
// from thirteen completed levels): the league leaderboard with its chest,
// the win-streak panel, the match button and the next-league screen.
void BuildArenaViewScene(platform::Scene& scene);

}  // namespace content
