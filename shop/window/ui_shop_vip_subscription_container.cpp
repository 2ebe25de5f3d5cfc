/*
 * Shows the VIP subscription block while Sells allows it, and opens the detail window on a press.
 * The purchase itself happens in that window; OnVIPSubscriptionPurchase then refreshes this block
 * and the lobby's button.
 */
#include "shop/window/ui_shop_vip_subscription_container.h"

#include "lobby/lobby_manager.h"
#include "lobby/lobby_ui_manager.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "shop/window/ui_shop_window.h"
#include "shop/config/shop_settings_so.h"
#include "shop/store/in_app_manager.h"
#include "shop/window/ui_shop_vip_subscription_detail_window.h"

namespace UI::Shop {

bool UI_Shop_VIPSubsriptionContainer::Sells() {
    const auto settings = ShopSettingsSO::OfGame();
    const auto* set = settings ? settings->GetCurrentShopSet() : nullptr;
    // A missing settings object or set gives false, so the block hides instead of keeping its
    // former state.
    return set && !set->GetVipSubscriptionChest().empty() && !InAppManager::IsVIPSubscriptionActiveStatic();
}

void UI_Shop_VIPSubsriptionContainer::Initialize(UIShopWindow& window) {
    _uiShopWindow = &window;
    UpdateContainer();
    // The visibility is already updated, so a block without a button still shows or hides.
    if (!_mainButton) return;
    // Removes the binding of an earlier Initialize, so one press opens the window once.
    _mainButton->onClick.RemoveAllListeners();
    _mainButton->onClick.AddListener(this, &UI_Shop_VIPSubsriptionContainer::OnMainButtonPressed);
}

void UI_Shop_VIPSubsriptionContainer::UpdateContainer() { gameObject().SetActive(Sells()); }

void UI_Shop_VIPSubsriptionContainer::OnMainButtonPressed() {
    if (auto* window = _detailWindow.get()) window->ShowWindow();
}

void UI_Shop_VIPSubsriptionContainer::OnVIPSubscriptionPurchase() {
    UpdateContainer();
    // The lobby may be absent, and then only this block is refreshed.
    if (auto* lobby = Lobby::Lobby_Manager::LobbyUIManager()) lobby->UpdateVIPChestButton();
}

}  // namespace UI::Shop
