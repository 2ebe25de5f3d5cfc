#pragma once

namespace platform {
class RectTransform;
class World;
}  // namespace platform

namespace content {

// The daily missions on the level canvas: their button with its dot, their
// window with a row per mission and the day's chest, and the presets.
inline constexpr const char* kMissionRowTemplate = "MissionRow";
inline constexpr const char* kMissionsWindowName = "MissionsWindow";
inline constexpr const char* kMissionsButtonName = "MissionsButton";

void RegisterMissionRow(platform::World& world);
// `burstTemplate`: the coin burst the rows and the chest pay with.
void AddDailyMissions(platform::RectTransform& canvas, const char* burstTemplate);

}  // namespace content
