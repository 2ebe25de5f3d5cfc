#pragma once

namespace platform {
class Scene;
class World;
}  // namespace platform

namespace content {

inline constexpr const char* kBonusLevel2Scene = "BonusLevel2";

// The rope-arrow bonus level: the archer on a cliff, four cannons that hang
// their keys in the arrow's way, the tower at the end, the aim button and the
// key-chest room the caught keys open.
void BuildBonusLevel2(platform::Scene& scene);
// The key the cannons fire, and the room's pieces.
void RegisterRopeTemplates(platform::World& world);

}  // namespace content
