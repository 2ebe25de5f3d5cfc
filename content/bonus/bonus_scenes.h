#pragma once

namespace platform {
class World;
}

namespace content {

// The bonus levels' scenes and templates, by the names the level plan's
// bonus entries give.
void RegisterBonusScenes(platform::World& world);

}  // namespace content
