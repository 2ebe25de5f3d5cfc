#pragma once

#include "platform/core/ref.h"
#include "shop/window/ui_shop_containers.h"

namespace platform {
class Button;
}

class UI_Shop_VIPSubsriptionDetailWindow;

namespace UI::Shop {

// The VIP subscription's block on the shop page: shown while the shop set
// has a VIP chest and no subscription is active; it opens the detail window.
class UI_Shop_VIPSubsriptionContainer : public UI_Shop_Container {
public:
    platform::Ref<platform::Button> _mainButton;
    platform::Ref<UI_Shop_VIPSubsriptionDetailWindow> _detailWindow;

    void Initialize(UIShopWindow& window) override;
    void UpdateContainer() override;
    void OnMainButtonPressed();
    // After a subscription: this block hides and the lobby's VIP chest button comes.
    void OnVIPSubscriptionPurchase();
    // The set has a VIP chest and no subscription is active.
    [[nodiscard]] static bool Sells();
};

}  // namespace UI::Shop
