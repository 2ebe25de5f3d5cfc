#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/services/i_store.h"
#include "platform/services/service_poster.h"

namespace platform {

class Files;

// A store without payments: every purchase succeeds and is kept in
// "receipts.json" in the data folder. Non-consumables and subscriptions stay
// owned across runs; a purchase the game did not confirm is delivered again
// at the next initialisation; a confirmed consumable leaves no receipt.
class LocalStore final : public IStore {
public:
    static constexpr const char* kFileName = "receipts.json";

    struct Settings {
        double purchaseDelay = 0.0;  // real seconds from the request to the delivery
        bool failInitialize = false;
        // Every purchase fails with this reason while set.
        std::optional<PurchaseFailureReason> failPurchases;
    };

    LocalStore(Dispatcher& dispatcher, Files& files) : LocalStore(dispatcher, files, Settings{}) {}
    LocalStore(Dispatcher& dispatcher, Files& files, Settings settings);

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

    [[nodiscard]] Settings& settings() noexcept { return settings_; }
    [[nodiscard]] const std::string& environment() const noexcept { return environment_; }
    // Transactions delivered but not yet confirmed.
    [[nodiscard]] std::vector<std::string> PendingTransactions() const;

private:
    struct Record {
        std::string productId;
        std::string transactionId;
        ProductKind kind = ProductKind::Consumable;
        bool confirmed = false;
    };

    [[nodiscard]] const ProductDefinition* Definition(const std::string& productId) const;
    [[nodiscard]] const Record* LatestRecord(const std::string& productId) const;
    [[nodiscard]] StoreProduct ProductFor(const ProductDefinition& definition, const Record* record) const;
    void Load();
    void Save();
    void Deliver(const std::string& transactionId);
    void Confirm(const std::string& transactionId);
    void Fail(const std::string& productId, PurchaseFailureReason reason, const std::string& message);

    ServicePoster poster_;
    Files& files_;
    Settings settings_;
    std::string environment_;
    std::vector<ProductDefinition> catalog_;
    StoreListener listener_;
    std::vector<Record> records_;
    std::vector<std::string> inFlight_;  // asked for, not yet paid
    long long nextTransaction_ = 1;
    bool initializing_ = false;
    bool initialized_ = false;
};

}  // namespace platform
