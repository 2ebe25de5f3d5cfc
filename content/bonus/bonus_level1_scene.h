#pragma once

namespace platform {
class Scene;
class World;
}  // namespace platform

namespace content {

inline constexpr const char* kBonusLevel1Scene = "BonusLevel1";

// The crossbow bonus level: a queue of shield units on a straight path, the
// crossbow in front of the camera, the clock, the time-out offer and the
// final screen with the wheel.
void BuildBonusLevel1(platform::Scene& scene);
// The crossbow's bolts, one template per crossbow level.
void RegisterCrossbowTemplates(platform::World& world);

}  // namespace content
