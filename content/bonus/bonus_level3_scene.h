#pragma once

#include <memory>

#include "platform/math/vector3.h"

namespace platform {
class GameObject;
class Material;
class Scene;
class World;
}  // namespace platform
namespace Bonus_Level_3 {
class BonusLevel3_Enemy;
}

namespace content {

inline constexpr const char* kBonusLevel3Scene = "BonusLevel3";
inline constexpr const char* kBonusRenderScene = "BonusRender";

// The crowd archery bonus level: a crowd of runners on a field, the archer
// seen over the shoulder, then through the archer's eyes, and the final screen.
void BuildBonusLevel3(platform::Scene& scene);
// The index-th runner of the crowd, at `at` under the crowd's object, greyed
// with `gray` when it falls. The scene's crowd is made of these; the crowd
// benchmark makes a bigger one.
Bonus_Level_3::BonusLevel3_Enemy& AddCrowdRunner(platform::GameObject& crowd, int index, const platform::Vector3& at,
                                                 const std::shared_ptr<platform::Material>& gray);
// The crowd's arrow.
void RegisterCrowdTemplates(platform::World& world);

}  // namespace content
