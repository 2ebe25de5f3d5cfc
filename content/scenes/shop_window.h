#pragma once

namespace platform {
class World;
}

namespace content {

// The shop tab's window (UIShopWindow::kTemplate): a scroll page of the
// ticket, coin and gem containers with their lots, and the reward pop-up
// over them. The lobby's shop page instantiates it.
void RegisterShopWindow(platform::World& world);

}  // namespace content
