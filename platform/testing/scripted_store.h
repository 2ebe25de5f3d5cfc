#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/i_store.h"
#include "platform/services/service_poster.h"

namespace platform {

// Test double: records every request; the store's answers (started, paid,
// failed, deferred, restored) come only when the test delivers them.
class ScriptedStore final : public IStore {
public:
    explicit ScriptedStore(Dispatcher& dispatcher) : poster_(dispatcher) {}

    void Initialize(const std::string& environment, const std::vector<ProductDefinition>& catalog,
                    StoreListener listener) override;
    [[nodiscard]] bool IsInitialized() const override { return initialized_; }
    void Purchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const StoreProduct& product) override;
    void RestoreTransactions(std::function<void(bool success, const std::string& error)> done) override;

    [[nodiscard]] std::optional<StoreProduct> FindProduct(const std::string& productId) const override;
    [[nodiscard]] std::vector<StoreProduct> Products() const override;
    [[nodiscard]] bool HasReceipt(const std::string& productId) const override;
    [[nodiscard]] bool IsSubscribed(const std::string& productId) const override;

    // --- deliveries (run at the next drain) ---
    void DeliverInitialized();
    void DeliverInitializeFailed(StoreInitFailure reason, std::string message = {});
    // Pays `productId` (catalog or not); an empty transaction id gets "t<N>".
    void DeliverPurchase(const std::string& productId, std::string transactionId = {});
    void DeliverPurchaseFailed(const std::string& productId, PurchaseFailureReason reason, std::string message = {});
    void DeliverDeferred(const std::string& productId);
    void CompleteRestore(bool success, std::string error = {});
    // Immediate: what the store says it owns, as if bought in an earlier run.
    void SetOwned(const std::string& productId, bool owned);
    void SetPrice(const std::string& productId, std::string localizedPrice, double price, std::string currency);

    // --- what was asked ---
    [[nodiscard]] const std::vector<std::string>& calls() const noexcept { return calls_; }
    [[nodiscard]] const std::string& environment() const noexcept { return environment_; }
    [[nodiscard]] const std::vector<ProductDefinition>& catalog() const noexcept { return catalog_; }
    [[nodiscard]] const std::vector<std::string>& purchaseRequests() const noexcept { return requests_; }
    [[nodiscard]] const std::vector<std::string>& confirmations() const noexcept { return confirmations_; }
    // The game's answer to each delivered purchase, by transaction id, in order.
    [[nodiscard]] const std::vector<std::pair<std::string, PurchaseProcessingResult>>& processResults() const noexcept {
        return results_;
    }
    [[nodiscard]] std::vector<std::string> PendingTransactions() const;
    [[nodiscard]] int restoreRequests() const noexcept { return restores_; }

private:
    [[nodiscard]] StoreProduct ProductFor(const std::string& productId) const;

    ServicePoster poster_;
    std::string environment_;
    std::vector<ProductDefinition> catalog_;
    StoreListener listener_;
    std::vector<std::string> calls_;
    std::vector<std::string> requests_;
    std::vector<std::string> confirmations_;
    std::vector<std::pair<std::string, PurchaseProcessingResult>> results_;
    std::map<std::string, std::string> owned_;  // product id -> transaction id
    std::vector<std::pair<std::string, std::string>> pending_;  // transaction id, product id
    std::vector<std::function<void(bool, const std::string&)>> restoreWaiting_;
    bool initialized_ = false;
    int nextTransaction_ = 1;
    int restores_ = 0;
};

}  // namespace platform
