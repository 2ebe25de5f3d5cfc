/*
 * Fills one purchasable lot in one of three ways: with a store price, a gem price, or a ready cost
 * text and a chest icon. Each way activates the object, sets the lock overlay and the texts, and
 * binds the button last. An item can thus be hidden and filled again, since a fill replaces the
 * former press handler.
 */
#include "shop/window/ui_shop_purchase_item.h"

#include <utility>

#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shop/store/in_app_manager.h"

namespace UI::Shop {

// A count of 50 gives "50 <sprite=5>".
std::string UI_Shop_PurchaseItem::GemsPrice(int gemsCount) { return std::to_string(gemsCount) + " <sprite=5>"; }

void UI_Shop_PurchaseItem::UpdateItem(const std::string& productID, const std::string& rewardText,
                                      std::function<void()> onPressed) {
    gameObject().SetActive(true);
    // The argument means available, so a store lot has its overlay hidden whatever it showed
    // before.
    Lock(true);
    if (auto* store = InAppManager::Instance.get()) {
        store->SetProductLocalPrice(_priceText.get(), productID);
        if (_saleText) store->SetProductLocalSalePrice(_saleText.get(), productID);
    }
    if (_amountText) _amountText->SetText(rewardText);
    Bind(std::move(onPressed));
}

void UI_Shop_PurchaseItem::UpdateItemGems(bool available, int gemsCount, const std::string& rewardText,
                                          std::function<void()> onPressed) {
    gameObject().SetActive(true);
    // Only the overlay changes; the button is bound below either way, and the handler has to deal
    // with an unaffordable lot.
    Lock(available);
    if (_priceText) _priceText->SetText(GemsPrice(gemsCount));
    if (_amountText) _amountText->SetText(rewardText);
    Bind(std::move(onPressed));
}

void UI_Shop_PurchaseItem::UpdateItemChest(bool available, const std::string& cost, const std::string& rewardText,
                                           const std::string& chestIcon, std::function<void()> onPressed) {
    gameObject().SetActive(true);
    Lock(available);
    if (_priceText) _priceText->SetText(cost);
    if (_amountText) _amountText->SetText(rewardText);
    // An empty icon name keeps the picture the item already has.
    if (_iconImage && !chestIcon.empty()) _iconImage->sprite = chestIcon;
    Bind(std::move(onPressed));
}

void UI_Shop_PurchaseItem::Disable() { gameObject().SetActive(false); }

void UI_Shop_PurchaseItem::Bind(std::function<void()> onPressed) {
    if (!_button) return;
    // Without this, a refilled item would also run the handler of its former lot.
    _button->onClick.RemoveAllListeners();
    // An empty function leaves the button with no listener at all.
    if (onPressed) _button->onClick.AddListener(this, std::move(onPressed));
}

// The flag is inverted for the overlay: available hides it, and unavailable shows it.
void UI_Shop_PurchaseItem::Lock(bool available) {
    if (_locked) _locked->SetActive(!available);
}

}  // namespace UI::Shop
