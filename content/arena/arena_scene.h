#pragma once

namespace platform {
class Scene;
}

namespace content {

// The arena duel's scene ("ArenaMode"): two fighters across the field, the
// arrow, the aim arc and the match's screens.
void BuildArenaScene(platform::Scene& scene);

}  // namespace content
