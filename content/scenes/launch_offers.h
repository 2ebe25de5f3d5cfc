#pragma once

#include <string>
#include <vector>

namespace platform {
class World;
}

namespace content {

// The launch offers' templates and their positions in the shop window's list:
// 0 the pack (also the lobby's pack button's offer), 2 the hero; the chest
// pack (1) and the two VIP offers (3, 4) have none yet.
void RegisterLaunchOffers(platform::World& world);
[[nodiscard]] std::vector<std::string> LaunchOfferPositions();

}  // namespace content
