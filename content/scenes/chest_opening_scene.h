#pragma once

namespace platform {
class World;
}

namespace content {

// The chest reveal's own scene, added over the lobby (or the level) once and
// switched off until a reveal: the podium with its camera and light, the
// chest models of the five types, the card layer with its ten slots.
inline constexpr const char* kChestOpeningScene = "ChestOpening";
inline constexpr int kChestCardSlots = 10;

void RegisterChestOpening(platform::World& world);

}  // namespace content
