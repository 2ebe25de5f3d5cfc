#pragma once

namespace platform {
class World;
}

namespace Arena {

// The way into the arena match from the lobby's arena page: the save is
// written first, then the fader takes over; the match's exit loads the level.
struct ArenaMatchLaunch {
    static constexpr const char* kScene = "ArenaMode";

    // False when this build has no match scene.
    static bool Open(platform::World& world);
};

}  // namespace Arena
