#pragma once

namespace platform {
class World;
}

namespace content {

inline constexpr const char* kLevelCanvasTemplate = "LevelCanvas";
// The battle start button under the level canvas.
inline constexpr const char* kStartButtonName = "StartButton";
// The ability button under the level canvas.
inline constexpr const char* kAbilityButtonName = "AbilityButton";

// The level canvas the level driver creates at a level's start.
void RegisterLevelCanvas(platform::World& world);

}  // namespace content
