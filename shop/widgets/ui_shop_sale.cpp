/*
 * Shows an invented earlier price, either at once from a given cost or from the store's price in a
 * coroutine that waits for the store, and both Inits stop a fill still waiting so that it cannot
 * overwrite a newer text.
 */
#include "shop/widgets/ui_shop_sale.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/text/number_format.h"
#include "platform/ui/text.h"
#include "shop/store/in_app_manager.h"

namespace UI::Shop {

std::string UIShopSale::SaleText(double price, bool withDollar) {
    // A price of 5 gives 7.5, cut to 7, and reads "7.99"; a negative result counts as 0.
    const double whole = std::floor(price * InAppManager::kOldPriceFactor);
    return platform::FormatNumber(whole > 0 ? whole : 0.0, "F0") + (withDollar ? ".99$" : ".99");
}

void UIShopSale::Init(const std::string& productID) {
    if (!text) return;
    text->gameObject().SetActive(true);
    if (fill_) StopCoroutine(fill_);
    fill_ = StartCoroutine(FillWhenStarted(productID));
}

void UIShopSale::Init(float cost) {
    if (!text) return;
    if (fill_) StopCoroutine(fill_);
    text->gameObject().SetActive(true);
    text->SetText(SaleText(cost, true));
}

// The ID is taken by value because the coroutine outlives the caller's string.
platform::Routine UIShopSale::FillWhenStarted(std::string productID) {
    co_await platform::WaitUntil([] {
        const auto* store = InAppManager::Instance.get();
        return store && store->_purchasingInitialized;
    });
    const auto* store = InAppManager::Instance.get();
    // Both are checked again, as either may have gone during the wait.
    if (text && store) text->SetText(SaleText(store->GetProductLocalPriceDecimal(productID), false));
}

}  // namespace UI::Shop
