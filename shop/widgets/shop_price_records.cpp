/*
 * Fills the shop's price labels in two steps: the authored dollar cost goes in at once, then the
 * label is handed to the store manager, if there is one, for the product's local price. The saved
 * ad-removal flag decides which bundle is offered, and so its cost and which offer image is
 * enabled. The bundle's own purchase flag is looked at last and turns the offer into a dimmed,
 * disabled one.
 */
#include "shop/widgets/shop_price_records.h"

#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/localization/localization_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/core/game_object.h"
#include "platform/text/number_format.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shop/store/in_app_manager.h"
#include "shop/store/in_app_products_list.h"

namespace UI::Shop {

namespace {

// Without game data or a save the flag reads false, so nothing counts as bought.
bool SavedFlag(Prefs key) {
    auto& data = Template::Managers::GameManager::GameData;
    return data && data->main.saves && data->main.saves->GetBool(key);
}

void StorePrice(platform::Text* label, const ProductInfo& product) {
    if (auto* store = InAppManager::Instance.get(); store && label) store->SetProductLocalPrice(label, product._productID);
}

}  // namespace

std::string DollarPriceText(float cost) { return platform::FormatString("{0} <b>$</b>", cost); }

bool NoAds::Have() const { return SavedFlag(Prefs::IsBuyedInApp); }

void NoAds::UpdateCostText() {
    if (!costText) return;
    costText->SetText(DollarPriceText(cost));
    StorePrice(costText.get(), InAppProductsList::removeAdsID);
}

void BundleBuy::UpdateCostText(const NoAds& noAds) {
    const bool owned = noAds.Have();
    if (noAdsLogo) noAdsLogo->SetActive(!owned);
    // Once ads are removed their cost comes off the bundle: at 10 with ad removal at 3, the label
    // reads 7.
    if (costText) costText->SetText(DollarPriceText(owned ? cost - noAds.cost : cost));
    if (owned) StorePrice(costText.get(), InAppProductsList::specialOfferWONoAds);
    if (offerButton) offerButton->SetEnabled(!owned);
    if (offerWOAdsButton) offerWOAdsButton->SetEnabled(owned);
    // From here on the bundle is bought. A later call does not set these colours or the button
    // back.
    if (!SavedFlag(Prefs::ShopInApp)) return;
    if (unlockText) unlockText->SetText(Localization::LocalizationManager::Word("purchased").value_or("purchased"));
    if (bottom) {
        bottom->material.clear();
        bottom->color = platform::Color(0.5f, 0.5f, 0.5f, 1.0f);
    }
    if (main) main->color = platform::Color(1.0f / 3, 1.0f / 3, 1.0f / 3, 2.0f / 3);
    if (button) button->SetEnabled(false);
}

}  // namespace UI::Shop
