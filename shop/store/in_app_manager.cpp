/*
 * Starts the store, pays delivered purchases into the save, and answers price and VIP questions. A
 * request goes from InitiatePurchase to the store and comes back through the listener to
 * ProcessPurchase, which starts Grant; the store is confirmed from there, never by the listener's
 * return value. flights_ holds what was asked for in this run with its callback, while granting_
 * holds the keys of running grants so that a repeated delivery does not start a second one. Until
 * onInitialized sets _purchasingInitialized, requests are dropped and the price and subscription
 * getters give empty, 0 or false.
 */
#include "shop/store/in_app_manager.h"

#include <algorithm>
#include <utility>

#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/log/print.h"
#include "framework/save/abstract_saves_data_object.h"
#include "framework/save/saves_data_object_json.h"
#include "platform/core/game_object.h"
#include "platform/core/static_reset.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/services/services.h"
#include "platform/text/number_format.h"
#include "platform/ui/text.h"
#include "services/ads/analytics_manager.h"
#include "shop/config/shop_settings_so.h"
#include "shop/store/granted_purchases.h"
#include "shop/store/in_app_products_list.h"
#include "shop/store/purchase_grants.h"

KELDRATH_STATIC_RESET(InAppManager) { InAppManager::Instance = nullptr; }

namespace {

using Grant = ProductInfo::Grant;
using Template::Scriptable::AbstractSavesDataObject;

AbstractSavesDataObject* Saves() {
    auto& data = Template::Managers::GameManager::GameData;
    return data ? data->main.saves.get() : nullptr;
}

// The settings once readable; deliveries wait while they are not.
const ShopSettingsSO* Settings() {
    // Tested here so that a non-null result also means Saves() is non-null: Grant and RestoreOwned
    // wait on Settings() alone and then dereference both.
    if (!Saves()) return nullptr;
    auto settings = ShopSettingsSO::OfGame();
    return settings && settings->IsUsable() ? settings.get() : nullptr;
}

}  // namespace

platform::IStore& InAppManager::Store() { return platform::ServicesOf(world()).store(); }

void InAppManager::Awake() {
    // A second manager removes itself and returns before reaching the store, so it never registers
    // a listener of its own.
    if (Instance && Instance.get() != this) {
        world().Destroy(gameObject());
        return;
    }
    Instance = this;
    live_ = true;
    transform().SetParent(nullptr);
    world().DontDestroyOnLoad(gameObject());
    Print::Log("InAppManager: starting the store");
    platform::StoreListener listener;
    // The store keeps the listener and may call it after this component is gone, so callbacks that
    // touch the manager test this reference first.
    const platform::Ref<InAppManager> self(this);
    listener.onInitialized = [self] {
        if (!self) return;
        Print::Log("InAppManager: the store has started");
        self->_purchasingInitialized = true;
        // A repeated start report must not run the restore twice.
        if (!self->restored_) {
            self->restored_ = true;
            self->StartCoroutine(self->RestoreOwned());
        }
    };
    listener.onInitializeFailed = [](platform::StoreInitFailure reason, const std::string& message) {
        platform::LogError("InAppManager: the store failed to start: " + std::string(platform::ToString(reason)) +
                        (message.empty() ? "" : " " + message));
    };
    listener.onPurchase = [self](const platform::StoreProduct& product) {
        // With the manager gone nothing can be paid, so Pending leaves the purchase open.
        return self ? self->ProcessPurchase(product) : platform::PurchaseProcessingResult::Pending;
    };
    listener.onPurchaseFailed = [self](const platform::StoreProduct& product, platform::PurchaseFailureReason reason,
                                       const std::string& message) {
        Print::Log("InAppManager: purchase of " + product.id() + " failed: " +
                   std::string(platform::ToString(reason)) + (message.empty() ? "" : " " + message));
        // Discards the callback uncalled and lets the product be asked for again.
        if (self) self->DropFlight(product.id());
    };
    // The flight stays listed while approval is awaited: further requests for the product are
    // ignored, and a delivery later in this run still counts as live.
    listener.onDeferred = [](const platform::StoreProduct& product) {
        Print::Log("InAppManager: purchase of " + product.id() + " waits for approval");
    };
    // The platform's game services need nothing more here: the store starts at once.
    Store().Initialize(_environment, InAppProductsList::Definitions(), std::move(listener));
}

void InAppManager::OnDestroy() {
    // A duplicate destroyed by Awake must not clear the surviving manager's entry.
    if (Instance.get() == this) Instance = nullptr;
}

// ---- purchases ----

void InAppManager::InitiatePurchase(const std::string& purchaseID, std::function<void(bool)> onCompleteAction) {
    // The request is not queued: its callback is discarded.
    if (!_purchasingInitialized) return;
    if (IsInFlight(purchaseID)) {
        Print::Log("InAppManager: " + purchaseID + " is already being bought");
        return;
    }
    // Listed before the store is asked, so an answer given inside the Purchase call already finds
    // the flight.
    flights_.push_back({purchaseID, std::move(onCompleteAction)});
    Store().Purchase(purchaseID);
}

bool InAppManager::IsInFlight(const std::string& productID) const {
    return std::any_of(flights_.begin(), flights_.end(), [&](const Flight& f) { return f.productID == productID; });
}

void InAppManager::DropFlight(const std::string& productID) {
    std::erase_if(flights_, [&](const Flight& f) { return f.productID == productID; });
}

// Ends a flight and calls its callback only when `called` is true; a delivery without a flight,
// such as one left from an earlier run, changes nothing here.
void InAppManager::Finish(const std::string& productID, bool called) {
    const auto it =
        std::find_if(flights_.begin(), flights_.end(), [&](const Flight& f) { return f.productID == productID; });
    if (it == flights_.end()) return;
    // The callback is moved out and the flight erased first, so a callback that buys the same
    // product again is not refused as already in flight.
    auto onComplete = std::move(it->onComplete);
    flights_.erase(it);
    if (called && onComplete) onComplete(true);
}

void InAppManager::Granting(const std::string& key, bool on) {
    if (on)
        granting_.push_back(key);
    else if (const auto it = std::find(granting_.begin(), granting_.end(), key); it != granting_.end())
        granting_.erase(it);
}

bool InAppManager::IsGranting(const std::string& key) const {
    return std::find(granting_.begin(), granting_.end(), key) != granting_.end();
}

void InAppManager::Confirm(const platform::StoreProduct& product) {
    Print::Log("InAppManager: purchase of " + product.id() + " complete");
    Store().ConfirmPendingPurchase(product);
}

// Decides whether a delivery starts a grant. The answer is Pending on every path, because the
// payment still has to be saved and Confirm closes the purchase later.
platform::PurchaseProcessingResult InAppManager::ProcessPurchase(const platform::StoreProduct& product) {
    const ProductInfo* info = InAppProductsList::Find(product.id());
    if (!info) {
        // Left open: a later build that knows the product still pays it.
        platform::LogError("InAppManager: the store delivered " + product.id() + ", which the catalog lacks");
        DropFlight(product.id());
        return platform::PurchaseProcessingResult::Pending;
    }
    // Without a transaction id the product id stands in, so a repeat of such a delivery is held
    // back while the first grant is running.
    const std::string key = product.transactionId.empty() ? product.id() : product.transactionId;
    if (IsGranting(key)) return platform::PurchaseProcessingResult::Pending;
    // Live: the player asked for it in this run; a delivery left over from
    // an earlier run is paid without a report.
    const bool live = IsInFlight(product.id());
    // Marked before the coroutine starts: if Grant reached its end without waiting, marking
    // afterwards would leave the key behind and block later deliveries.
    Granting(key, true);
    StartCoroutine(Grant(product, info, live));
    return platform::PurchaseProcessingResult::Pending;
}

// Takes the product by value because the listener's reference need not outlive a wait; info can
// stay a pointer since catalog entries are static. Each way out calls done() to free the key.
platform::Routine InAppManager::Grant(platform::StoreProduct product, const ProductInfo* info, bool live) {
    const std::string key = product.transactionId.empty() ? product.id() : product.transactionId;
    const auto done = [this, &key] { Granting(key, false); };
    co_await platform::WaitUntil([] { return Settings() != nullptr; });
    AbstractSavesDataObject& saves = *Saves();
    const ShopSettingsSO& settings = *Settings();
    if (!PurchaseGrants::Resolves(settings, *info)) {
        platform::LogError("InAppManager: no shop set sells " + product.id() + "; the purchase stays open");
        Finish(product.id(), false);
        done();
        co_return;
    }
    // An empty transaction id is never listed, so such a delivery goes on to the mark test below.
    if (!product.transactionId.empty() && GrantedPurchases::Contains(saves, product.transactionId)) {
        // Paid before the last kill: only the confirmation was missing.
        Confirm(product);
        GrantedPurchases::Remove(saves, product.transactionId);
        (void)saves.Save();
        Finish(product.id(), true);
        done();
        co_return;
    }
    co_await platform::WaitUntil([&settings, info] { return PurchaseGrants::Ready(settings, *info); });
    // An owned non-consumable is confirmed without paying, spending or reporting again.
    // Consumables skip this test: velqorin.gemsitem1 bought twice, under two transactions, is paid
    // twice.
    if (info->IsNonConsumable() && PurchaseGrants::Marked(saves, settings, *info)) {
        Confirm(product);
        Finish(product.id(), true);
        done();
        co_return;
    }
    // Payment, spending and list entry all change the save before SaveThen, so one write carries
    // them. An entry on disk without its payment would make the next delivery confirm an unpaid
    // purchase.
    PurchaseGrants::Pay(saves, settings, *info);
    (void)saves.AddToPref(Prefs::TotalMoneySpent, PrefValue(info->price));
    if (!product.transactionId.empty()) GrantedPurchases::Add(saves, product.transactionId);
    Print::Log("InAppManager: paid " + product.id());
    // A board archer's record is written by the board a frame later: the
    // payment's save comes after it.
    if (info->grant == Grant::SpecialOffer) co_await platform::WaitFrames(2);
    const platform::Ref<InAppManager> self(this);
    // The callback may run after this coroutine has ended, so it holds copies and a checked
    // reference, and fetches the save again.
    saves.SaveThen([self, product, info, live](bool written) {
        if (!self) return;
        AbstractSavesDataObject* store = Saves();
        if (!written || !store) {
            platform::LogError("InAppManager: the save of " + product.id() + " failed; the purchase stays open");
            self->Finish(product.id(), false);
            return;
        }
        if (live) {
            if (auto* analytics = AnalyticsManager::Instance.get()) {
                // Read after the payment, so the total includes this purchase: 10.00 spent before
                // plus a price of 2.99 reports about 12.99.
                const int level = store->GetInt(Prefs::CompletedLevels);
                const double total = store->GetFloat(Prefs::TotalMoneySpent);
                if (info->grant == Grant::Vip)
                    analytics->OnVIPSubPurchased(product, info->inappType, level, total);
                else
                    analytics->OnInAppPurchased(product, info->inappType, level, total);
            }
        }
        self->Finish(product.id(), true);
        // Confirmed before the id leaves the list: a kill in between finds it still listed and
        // only confirms again. The other order could pay a second time.
        self->Confirm(product);
        if (!product.transactionId.empty()) {
            GrantedPurchases::Remove(*store, product.transactionId);
            (void)store->Save();
        }
    });
    done();
}

// Grants again the non-consumables the store holds a receipt for but the save no longer marks.
// Each product gets its own coroutine, so one whose grant is not ready does not hold up the rest.
platform::Routine InAppManager::RestoreOwned() {
    // After the deliveries of purchases still open, which the store hands
    // over as it starts.
    co_await platform::NextFrame();
    co_await platform::WaitUntil([] { return Settings() != nullptr; });
    // The store dropped the consumables it confirmed; those paid after the
    // backup was written went with the newer file and come back from nowhere.
    if (Template::Scriptable::SavesDataObjectJson::RestoredFromBackup)
        platform::LogWarning("InAppManager: the save came back from its backup; consumables bought after the backup "
                             "was written are lost with it (non-consumables are restored)");
    platform::IStore& store = Store();
    for (const ProductInfo* info : InAppProductsList::All()) {
        if (!info->IsNonConsumable() || !store.HasReceipt(info->_productID)) continue;
        // The prefix keeps this key apart from a delivery's, which may be the bare product id:
        // "restore:velqorin.removeads" against "velqorin.removeads".
        const std::string key = "restore:" + info->_productID;
        // A product being bought right now is left to its own delivery.
        if (IsInFlight(info->_productID) || IsGranting(key)) continue;
        if (!PurchaseGrants::Resolves(*Settings(), *info)) continue;
        Granting(key, true);
        // The lambda captures nothing and takes its values as parameters, which the coroutine
        // keeps in its frame; captures would die with the temporary lambda at the first wait.
        StartCoroutine([](InAppManager* self, const ProductInfo* p, std::string k) -> platform::Routine {
            co_await platform::WaitUntil([p] { return Settings() && PurchaseGrants::Ready(*Settings(), *p); });
            AbstractSavesDataObject& saves = *Saves();
            // Owned, its mark lost with the save: granted again, neither
            // spent nor reported a second time.
            if (!PurchaseGrants::Marked(saves, *Settings(), *p)) {
                PurchaseGrants::Pay(saves, *Settings(), *p);
                Print::Log("InAppManager: restored " + p->_productID);
                // As in Grant, the save waits for the record the board writes a frame later.
                if (p->grant == Grant::SpecialOffer) co_await platform::WaitFrames(2);
                (void)saves.Save();
            }
            self->Granting(k, false);
        }(this, info, key));
    }
}

// ---- prices ----

platform::Routine InAppManager::FillLabel(platform::Ref<platform::Text> label, std::string productID, bool oldPrice) {
    co_await platform::WaitUntil([this] { return _purchasingInitialized; });
    // The label may have been destroyed during the wait.
    if (!label) co_return;
    label->SetText(oldPrice ? OldPriceText(GetProductLocalPriceDecimal(productID)) : GetProductLocalPrice(productID));
}

void InAppManager::SetProductLocalPrice(platform::Text* textField, const std::string& productID) {
    StartCoroutine(FillLabel(platform::Ref<platform::Text>(textField), productID, false));
}

void InAppManager::SetProductLocalSalePrice(platform::Text* textField, const std::string& productID) {
    StartCoroutine(FillLabel(platform::Ref<platform::Text>(textField), productID, true));
}

// Gives the store's own price text unchanged, whereas the sale label is computed from the number.
std::string InAppManager::GetProductLocalPrice(const std::string& productID) const {
    if (!_purchasingInitialized) return {};
    const auto product = platform::ServicesOf(const_cast<InAppManager*>(this)->world()).store().FindProduct(productID);
    return product ? product->definition.localizedPrice : std::string();
}

double InAppManager::GetProductLocalPriceDecimal(const std::string& productID) const {
    if (!_purchasingInitialized) return 0;
    const auto product = platform::ServicesOf(const_cast<InAppManager*>(this)->world()).store().FindProduct(productID);
    return product ? product->definition.price : 0;
}

std::string InAppManager::OldPriceText(double price, const platform::Culture& culture) {
    // A price of 4.00 gives "6.00"; a product the store lacks arrives as 0 and gives "0.00".
    return platform::FormatNumber(static_cast<float>(price) * kOldPriceFactor, "F2", culture);
}

// Asks the store on each call and keeps no flag in the save, so the answer follows the store's
// current state.
bool InAppManager::IsVIPSubscriptionActive() const {
    if (!_purchasingInitialized) return false;
    platform::IStore& store = platform::ServicesOf(const_cast<InAppManager*>(this)->world()).store();
    for (const ProductInfo* p : {&InAppProductsList::vipSubscription, &InAppProductsList::vipSubscriptionMonth,
                                 &InAppProductsList::vipSubscriptionYear})
        if (store.IsSubscribed(p->_productID)) return true;
    return false;
}

// Also false while no manager exists, so callers need no null test.
bool InAppManager::IsVIPSubscriptionActiveStatic() {
    const InAppManager* self = Instance.get();
    return self && self->IsVIPSubscriptionActive();
}
