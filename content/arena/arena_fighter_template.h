#pragma once

namespace platform {
class World;
}

namespace content {

// The arena fighter: a figure of boxes with the bones its items go on, its
// base health and damage and its item builder. It faces +z, feet at its origin.
inline constexpr const char* kArenaArrowmanTemplate = "ArenaArrowman";
// The shoulder piece the plate armours put on both arms.
inline constexpr const char* kArenaEpauletTemplate = "ArenaEpaulet";

// The fighter and the worn model of every arena item ("modelTemplate" in
// config/arena/ArenaItems.json names them).
void RegisterArenaFighterTemplates(platform::World& world);

}  // namespace content
