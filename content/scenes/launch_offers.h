#pragma once

#include <string>
#include <vector>

namespace platform {
class World;
}

namespace content {

// The launch offers' templates and their positions in the shop window's list:
// 0 the pack (also the lobby's pack button's offer), 1 the pack as a chest,
// 2 the hero, 3 the VIP subscription, 4 the same revealed as the VIP chest.
// The remote default "1,3,4" lets the lobby's start show the last two kinds
// and the chest.
void RegisterLaunchOffers(platform::World& world);
[[nodiscard]] std::vector<std::string> LaunchOfferPositions();

}  // namespace content
