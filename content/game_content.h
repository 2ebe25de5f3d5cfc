#pragma once

namespace platform {
class World;
}

namespace content {

// The scene the game boots into.
inline constexpr const char* kBootScene = "Loader";

// Fills the registrations that the framework offers (the level-end steps, the
// camera's targets, the report figures, the screens' links) from every
// subsystem above it. They belong to the current world; RegisterGameContent
// calls this, and a test world without the game's scenes may call it alone.
void InstallGameLinks();

// Registers every scene builder and object template of the game in `world`,
// after InstallGameLinks.
void RegisterGameContent(platform::World& world);

// The levels of the plan, in play order, that have a scene in `world`: as
// many levels as a player can play through from a new save.
[[nodiscard]] int PlayableLevelCount(platform::World& world);

}  // namespace content
