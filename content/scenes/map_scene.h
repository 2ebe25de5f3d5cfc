#pragma once

namespace platform {
class Scene;
}

namespace content {

// The world map's regions, in the level plan's order.
inline constexpr int kMapRegionCount = 5;

// The world map scene "MAP", loaded over every level scene by the tab bar:
// the plan's five regions with their points, rewards, bosses and attack
// paths, the hero, the camera rigs and the map's screens.
void BuildMapScene(platform::Scene& scene);

}  // namespace content
