#pragma once

namespace platform {
class Scene;
class World;
}  // namespace platform

namespace content {

// The arena duel's scene ("ArenaMode"): two fighters across the field, the
// aim arcs and the match's screens.
void BuildArenaScene(platform::Scene& scene);
// The duel's arrow ("ArenaArrow"), which both sides launch.
void RegisterArenaTemplates(platform::World& world);

}  // namespace content
