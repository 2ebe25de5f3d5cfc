/*
 * Runs the shop block that sells ad removal. Its visibility comes from the saved flag
 * Prefs::IsBuyedInApp together with a switch in the current shop set, and both are read again on
 * each update. A press starts a store purchase whose result comes back through a callback, which
 * refreshes the block and, on success, has the window refresh and restack. That window pointer is
 * set by Initialize, so a purchase finished without it ends after the block's own refresh.
 */
#include "shop/window/ui_shop_no_ads_container.h"

#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "shop/config/shop_settings_so.h"
#include "shop/store/in_app_manager.h"
#include "shop/store/in_app_products_list.h"
#include "shop/window/ui_shop_window.h"

namespace UI::Shop {

namespace {

// Null while there is no game data or it holds no save store, so callers test the result.
Template::Scriptable::AbstractSavesDataObject* SaveStore() {
    auto& data = Template::Managers::GameManager::GameData;
    return data ? data->main.saves.get() : nullptr;
}

}  // namespace

bool UI_Shop_NoAdsContainer::UpgradeNoAdsFlag(Template::Scriptable::AbstractSavesDataObject& saves) {
    // A flag that is already set returns false, because nothing was changed by this call.
    if (saves.GetBool(Prefs::IsBuyedInApp)) return false;
    // One of these flags is enough: the first that is set ends the search.
    for (Prefs bought : {Prefs::ShopInApp, Prefs::SpecialPack1, Prefs::SpecialPack3, Prefs::SpecialPack4})
        if (saves.GetBool(bought)) {
            (void)saves.SetPref(Prefs::IsBuyedInApp, PrefValue(true));
            return true;
        }
    return false;
}

void UI_Shop_NoAdsContainer::Initialize(UIShopWindow& window) {
    _uiShopWindow = &window;
    UpdateContainer();
    if (_mainButton) {
        const platform::Ref<UI_Shop_NoAdsContainer> self(this);
        // Old listeners go first, so a repeated Initialize does not make one press start two
        // purchases.
        _mainButton->onClick.RemoveAllListeners();
        _mainButton->onClick.AddListener(this, [self] {
            if (self) self->OnMainButtonPressed();
        });
    }
    if (auto* saves = SaveStore()) (void)UpgradeNoAdsFlag(*saves);
}

void UI_Shop_NoAdsContainer::UpdateContainer() {
    auto* saves = SaveStore();
    const auto settings = ShopSettingsSO::OfGame();
    const ShopSettingsSO::ShopSet* set = settings ? settings->GetCurrentShopSet() : nullptr;
    // Without saves or a set there is nothing to decide from, and the block keeps the visibility
    // it had.
    if (!saves || !set) return;
    if (auto* store = InAppManager::Instance.get(); store && _costText)
        store->SetProductLocalPrice(_costText.get(), InAppProductsList::removeAdsID._productID);
    // Both conditions must hold: a set that offers ad removal still shows nothing to a player
    // whose flag is set.
    gameObject().SetActive(!saves->GetBool(Prefs::IsBuyedInApp) && set->_showNoAdsContainer);
}

void UI_Shop_NoAdsContainer::OnMainButtonPressed() {
    auto* store = InAppManager::Instance.get();
    if (!store) return;
    const platform::Ref<UI_Shop_NoAdsContainer> self(this);
    store->InitiatePurchase(InAppProductsList::removeAdsID._productID, [self](bool purchased) {
        if (self) self->OnPurchaseComplete(purchased);
    });
}

void UI_Shop_NoAdsContainer::OnPurchaseComplete(bool purchased) {
    // Runs for a failed purchase too; only the steps below need a success.
    UpdateContainer();
    if (!purchased || !_uiShopWindow) return;
    // The pack's price switches to its product without ad removal.
    _uiShopWindow->OnNoAdsPurchased();
    // Stacking comes last, when this block's visibility has been settled by the update above.
    _uiShopWindow->StackContainers();
}

}  // namespace UI::Shop
