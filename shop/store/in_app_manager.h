#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/services/purchase_processing_result.h"
#include "platform/services/store_product.h"
#include "platform/text/culture.h"

namespace platform {
class IStore;
class Text;
}  // namespace platform

struct ProductInfo;

// The game's one connection to the store, kept across scene loads: registers
// the catalog, starts purchases, turns every delivered purchase into its
// grant and fills price labels.
//
// A delivered purchase is paid exactly once: the grant pays, adds the list
// price to the spending, lists the transaction in Prefs::GrantedPurchases and
// saves all of it in one write; only once that write is on disk is the store
// told the purchase is complete, and the transaction leaves the list. A kill
// before the write gets the purchase delivered again and paid then; a kill
// after it gets it delivered again and confirmed without paying. Products
// owned for good are known by their marks (battle pass, no ads, a pack's
// key, the hero's ownership) and are never paid twice.
class InAppManager : public platform::Component {
public:
    static constexpr const char* _environment = "production";
    // The old price shown crossed out beside a sale.
    static constexpr float kOldPriceFactor = 1.5f;

    static inline platform::Ref<InAppManager> Instance;

    // The store has started: prices are known and purchases can be asked for.
    bool _purchasingInitialized = false;

    // Asks the store for the product once it has started (nothing before).
    // `onCompleteAction(true)` is called once, after the grant's save has
    // landed; never when the store refuses or fails the purchase. A second
    // request for a product still in flight is ignored.
    void InitiatePurchase(const std::string& purchaseID, std::function<void(bool)> onCompleteAction);
    [[nodiscard]] bool IsInFlight(const std::string& productID) const;

    // Once the store has started, the label shows the product's local price
    // (or, for the sale form, its old price); a label gone by then is skipped.
    void SetProductLocalPrice(platform::Text* textField, const std::string& productID);
    void SetProductLocalSalePrice(platform::Text* textField, const std::string& productID);
    // Empty and 0 before the store has started or for a product it lacks.
    [[nodiscard]] std::string GetProductLocalPrice(const std::string& productID) const;
    [[nodiscard]] double GetProductLocalPriceDecimal(const std::string& productID) const;
    // The price as a float times 1.5, two decimals in the number format, no currency.
    [[nodiscard]] static std::string OldPriceText(double price,
                                                  const platform::Culture& culture = platform::Culture::EnUS());

    // One of the three VIP subscriptions is owned; false before the store starts.
    [[nodiscard]] bool IsVIPSubscriptionActive() const;
    [[nodiscard]] static bool IsVIPSubscriptionActiveStatic();

    void Awake() override;
    void OnDestroy() override;

private:
    struct Flight {
        std::string productID;
        std::function<void(bool)> onComplete;
    };

    [[nodiscard]] platform::IStore& Store();
    platform::PurchaseProcessingResult ProcessPurchase(const platform::StoreProduct& product);
    platform::Routine Grant(platform::StoreProduct product, const ProductInfo* info, bool live);
    platform::Routine RestoreOwned();
    platform::Routine FillLabel(platform::Ref<platform::Text> label, std::string productID, bool oldPrice);
    void Finish(const std::string& productID, bool called);
    void Confirm(const platform::StoreProduct& product);
    void DropFlight(const std::string& productID);
    void Granting(const std::string& key, bool on);
    [[nodiscard]] bool IsGranting(const std::string& key) const;

    std::vector<Flight> flights_;
    // Transactions (and restored products) whose grant is under way.
    std::vector<std::string> granting_;
    bool live_ = false;
    bool restored_ = false;
};
