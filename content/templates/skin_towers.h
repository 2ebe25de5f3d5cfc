#pragma once

namespace platform {
class World;
}

namespace content {

// The bastion skins' towers, each with its "Tower Collider" (thrown stones
// pass through it), and their board podiums, one per merge-board stage.
// The skin assets under config/skins name them.
void RegisterSkinTowers(platform::World& world);

}  // namespace content
