/*
 * Registers the templates of each bonus level just ahead of its scene, and ties each scene name to
 * the function that builds it.
 */
#include "content/bonus/bonus_scenes.h"

#include "content/bonus/bonus_level1_scene.h"
#include "content/bonus/bonus_level2_scene.h"
#include "content/bonus/bonus_level3_scene.h"
#include "platform/core/world.h"

namespace content {

void RegisterBonusScenes(platform::World& world) {
    RegisterCrossbowTemplates(world);
    world.scenes().Register(kBonusLevel1Scene, BuildBonusLevel1);
    RegisterRopeTemplates(world);
    world.scenes().Register(kBonusLevel2Scene, BuildBonusLevel2);
    // The scene's arrow pool refers to its arrow by template name only.
    RegisterCrowdTemplates(world);
    world.scenes().Register(kBonusLevel3Scene, BuildBonusLevel3);
    // The bonus offer's preview: nothing of it stands in this build.
    world.scenes().Register(kBonusRenderScene, [](platform::Scene&) {});
}

}  // namespace content
