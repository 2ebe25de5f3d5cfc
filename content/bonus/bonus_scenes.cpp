#include "content/bonus/bonus_scenes.h"

#include "content/bonus/bonus_level1_scene.h"
#include "platform/core/world.h"

namespace content {

void RegisterBonusScenes(platform::World& world) {
    RegisterCrossbowTemplates(world);
    world.scenes().Register(kBonusLevel1Scene, BuildBonusLevel1);
}

}  // namespace content
