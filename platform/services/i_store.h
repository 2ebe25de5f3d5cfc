#pragma once

#include "platform/core/event.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/product_definition.h"
#include "platform/services/store_listener.h"
#include "platform/services/store_product.h"

namespace platform {

// The platform store for in-app products. Results reach the listener given
// at initialisation, later on the main thread, never inside the call.
class IStore {
public:
    virtual ~IStore() = default;

    // `environment` names the store's back end ("production"); the catalog's
    // prices stand in until the store knows its own.
    virtual void Initialize(const std::string& environment, const std::vector<ProductDefinition>& catalog,
                            StoreListener listener) = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;

    virtual void Purchase(const std::string& productId) = 0;
    // Closes a purchase the listener answered Pending: call after the grant.
    virtual void ConfirmPendingPurchase(const StoreProduct& product) = 0;
    virtual void RestoreTransactions(std::function<void(bool success, const std::string& error)> done) = 0;

    // nullopt before initialisation and for ids outside the catalog.
    [[nodiscard]] virtual std::optional<StoreProduct> FindProduct(const std::string& productId) const = 0;
    [[nodiscard]] virtual std::vector<StoreProduct> Products() const = 0;
    [[nodiscard]] virtual bool HasReceipt(const std::string& productId) const = 0;
    // True for a subscription product the user currently owns.
    [[nodiscard]] virtual bool IsSubscribed(const std::string& productId) const = 0;

    // Every paid purchase as the store hands it over, whoever listens for the
    // grant (the attribution SDK's revenue module observes these).
    [[nodiscard]] Event<const StoreProduct&>& OnTransaction() noexcept { return transactions_; }

protected:
    Event<const StoreProduct&> transactions_;
};

}  // namespace platform
