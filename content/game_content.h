#pragma once

namespace platform {
class World;
}

namespace content {

// The scene the game boots into.
inline constexpr const char* kBootScene = "Loader";

// Registers every scene builder and object template of the game in `world`.
void RegisterGameContent(platform::World& world);

// The levels of the plan, in play order, that have a scene in `world`: as
// many levels as a player can play through from a new save.
[[nodiscard]] int PlayableLevelCount(platform::World& world);

}  // namespace content
