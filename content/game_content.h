#pragma once

namespace platform {
class World;
}

namespace content {

// The scene the game boots into.
inline constexpr const char* kBootScene = "Loader";

// Registers every scene builder and object template of the game in `world`.
void RegisterGameContent(platform::World& world);

}  // namespace content
