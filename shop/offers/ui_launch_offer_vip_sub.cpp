#include "shop/offers/ui_launch_offer_vip_sub.h"

#include "framework/audio/audio_manager.h"
#include "framework/localization/localization_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "shop/store/in_app_manager.h"
#include "shop/store/in_app_products_list.h"
#include "shop/window/ui_shop_special_pack_item.h"
#include "shop/window/ui_shop_vip_subscription_detail_window.h"
#include "shop/window/ui_shop_window.h"

namespace {

const std::string& MonthProduct() { return InAppProductsList::vipSubscriptionMonth._productID; }

}  // namespace

bool UI_LaunchOffer_VIPSubUI::IsAvailable() const {
    if (InAppManager::IsVIPSubscriptionActiveStatic()) return false;
    const auto settings = ShopSettingsSO::OfGame();
    const auto* set = settings ? settings->GetCurrentShopSet() : nullptr;
    return set && !set->GetVipSubscriptionChest().empty();
}

std::string UI_LaunchOffer_VIPSubUI::MonthText(const std::string& price) {
    return Localization::LocalizationManager::Word("one_month").value_or("1 month") + " / " + price;
}

void UI_LaunchOffer_VIPSubUI::FillInfo() {
    if (auto* cost = _costText.get()) {
        // Emptied first: the wait below reads the store's price, never the
        // template's placeholder.
        cost->SetText({});
        if (auto* store = InAppManager::Instance.get()) store->SetProductLocalPrice(cost, MonthProduct());
        if (price_) StopCoroutine(price_);
        price_ = StartCoroutine(WaitForPrice());
    }
    const platform::Ref<UI_LaunchOffer_VIPSubUI> self(this);
    for (auto [button, terms] : {std::pair{_termsButton.get(), true}, std::pair{_policyButton.get(), false}}) {
        if (!button) continue;
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(this, [self, terms = terms] {
            if (self) UI_Shop_VIPSubsriptionDetailWindow::OpenLink(self->world(), terms);
        });
    }
    if (auto* grid = _rewardsGridContainer.get())
        UI_Shop_VIPSubsriptionDetailWindow::FillVIPSubInfo(*grid, _lobbyData.get(), _termsText.get());
    if (_chestRay) {
        const platform::Ref<platform::GameObject> ray = _chestRay;
        world().Delay(1.0f, [ray] {
            if (ray) ray->SetActive(true);
        }, {.realTime = true, .fixedStep = true, .link = &gameObject()});
    }
}

// The store writes the price into the label once it has it; the term goes before it then. A member
// routine whose wait reads the offer's own handle: the same wait as a lambda routine holding a copy of
// the handle released it twice when the offer went with the wait still pending (a freed cell at the
// lobby's teardown, seen under the address sanitizer).
platform::Routine UI_LaunchOffer_VIPSubUI::WaitForPrice() {
    co_await platform::WaitUntil([this] { return !_costText || !_costText->text().empty(); });
    if (auto* label = _costText.get()) label->SetText(MonthText(label->text()));
}

void UI_LaunchOffer_VIPSubUI::OnPurchaseButtonPressed() {
    if (auto* store = InAppManager::Instance.get()) {
        const platform::Ref<UI_LaunchOffer_VIPSubUI> self(this);
        store->InitiatePurchase(MonthProduct(), [self](bool purchased) {
            if (self) self->OnPurchaseComplete(purchased);
        });
    }
    // Reported at the press, whether or not the purchase then completes.
    SendAnalitycsInternal();
}

void UI_LaunchOffer_VIPSubUI::OnPurchaseComplete(bool purchased) {
    // Not bought: the offer stays up.
    if (!purchased) return;
    if (auto* shop = UI::Shop::UIShopWindow::Instance.get()) shop->OnVIPSubscriptionPurchase();
    OnCloseButtonPressed();
}

void UI_LaunchOffer_VIPSubChest::SendAnalitycsInternal() {
    SendAnalitycs("vip_chest");
    (void)audioManager::PlayFxAudioStatic(audioManager::FxType::onVipSubscriptions);
}
