#pragma once

namespace platform {
class RectTransform;
}

class UI_Shop_VIPSubsriptionDetailWindow;

namespace content {

// The VIP subscription's detail window over the shop page: the three terms
// with their prices, the VIP chest's contents, the terms text and its links.
UI_Shop_VIPSubsriptionDetailWindow& BuildVipDetailWindow(platform::RectTransform& shopWindow);

}  // namespace content
