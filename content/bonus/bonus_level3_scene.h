#pragma once

namespace platform {
class Scene;
class World;
}  // namespace platform

namespace content {

inline constexpr const char* kBonusLevel3Scene = "BonusLevel3";
inline constexpr const char* kBonusRenderScene = "BonusRender";

// The crowd archery bonus level: a crowd of runners on a field, the archer
// seen over the shoulder, then through the archer's eyes, and the final screen.
void BuildBonusLevel3(platform::Scene& scene);
// The crowd's arrow.
void RegisterCrowdTemplates(platform::World& world);

}  // namespace content
