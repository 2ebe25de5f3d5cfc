#pragma once

namespace platform {
class World;
}

namespace content {

// The reveal of a won arena item, over every screen.
inline constexpr const char* kArenaItemRevealTemplate = "ArenaItemReveal";

void RegisterArenaItemReveal(platform::World& world);

}  // namespace content
