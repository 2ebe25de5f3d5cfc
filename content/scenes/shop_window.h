#pragma once

namespace platform {
class World;
}

namespace content {

// The shop tab's window (UIShopWindow::kTemplate): a scroll page of the
// special pack, ticket, coin and gem containers with their lots, and the
// reward pop-up over them; and the congrats window a pack purchase copies.
// The lobby's shop page instantiates the window.
void RegisterShopWindow(platform::World& world);

}  // namespace content
