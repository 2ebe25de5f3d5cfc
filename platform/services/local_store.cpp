#include "platform/services/local_store.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/io/files.h"
#include "platform/json/json.h"
#include "platform/log/log.h"

namespace platform {

LocalStore::LocalStore(Dispatcher& dispatcher, Files& files, Settings settings)
    : poster_(dispatcher), files_(files), settings_(std::move(settings)) {}

void LocalStore::Initialize(const std::string& environment, const std::vector<ProductDefinition>& catalog,
                            StoreListener listener) {
    if (initializing_ || initialized_) {
        LogWarning("[store] initialise asked twice; ignored");
        return;
    }
    initializing_ = true;
    environment_ = environment;
    catalog_ = catalog;
    listener_ = std::move(listener);
    Load();
    poster_.Post([this] {
        initializing_ = false;
        if (settings_.failInitialize) {
            if (listener_.onInitializeFailed)
                listener_.onInitializeFailed(StoreInitFailure::PurchasingUnavailable, "local store set to fail");
            return;
        }
        initialized_ = true;
        if (listener_.onInitialized) listener_.onInitialized();
        // Purchases paid for in an earlier run whose grant was never confirmed.
        std::vector<std::string> open;
        for (const Record& r : records_)
            if (!r.confirmed && Definition(r.productId)) open.push_back(r.transactionId);
        for (const std::string& t : open) Deliver(t);
    });
}

const ProductDefinition* LocalStore::Definition(const std::string& productId) const {
    const auto it = std::find_if(catalog_.begin(), catalog_.end(),
                                 [&](const ProductDefinition& d) { return d.id == productId; });
    return it == catalog_.end() ? nullptr : &*it;
}

const LocalStore::Record* LocalStore::LatestRecord(const std::string& productId) const {
    for (auto it = records_.rbegin(); it != records_.rend(); ++it)
        if (it->productId == productId) return &*it;
    return nullptr;
}

StoreProduct LocalStore::ProductFor(const ProductDefinition& definition, const Record* record) const {
    StoreProduct p{definition, {}, {}, false, true};
    if (record) {
        p.transactionId = record->transactionId;
        p.hasReceipt = true;
        nlohmann::ordered_json receipt;
        receipt["Store"] = "LocalStore";
        receipt["TransactionID"] = record->transactionId;
        receipt["Payload"] = {{"productId", record->productId}};
        p.receipt = receipt.dump();
    }
    return p;
}

void LocalStore::Load() {
    records_.clear();
    const auto text = files_.ReadText(kFileName);
    if (!text) {
        if (files_.Exists(kFileName)) LogWarning(std::string("[store] cannot read ") + kFileName + "; starting without receipts");
        return;
    }
    const auto json = ParseJson(*text);
    if (!json || !json->is_object()) {
        LogWarning(std::string("[store] ") + kFileName + " unreadable; starting without receipts");
        return;
    }
    long long next = 1;
    if (!ReadMember(*json, "nextTransaction", next) || next < 1) {
        LogWarning(std::string("[store] ") + kFileName + ": nextTransaction is not a whole number >= 1");
        next = 1;
    }
    nextTransaction_ = next;
    if (const auto it = json->find("purchases"); it != json->end() && it->is_array()) {
        for (const auto& p : *it) {
            // A malformed receipt is skipped; the well-formed ones still count.
            Record r;
            int kind = 0;
            const bool ok = p.is_object() && ReadMember(p, "productId", r.productId) &&
                            ReadMember(p, "transactionId", r.transactionId) && ReadMember(p, "kind", kind) &&
                            ReadMember(p, "confirmed", r.confirmed) && kind >= 0 && kind <= 2 &&
                            !r.productId.empty() && !r.transactionId.empty();
            if (!ok) {
                LogWarning(std::string("[store] ") + kFileName + ": malformed receipt skipped: " + DumpJson(p));
                continue;
            }
            r.kind = static_cast<ProductKind>(kind);
            records_.push_back(std::move(r));
            // Later purchases must not reuse a transaction number already on file.
            const std::string& t = records_.back().transactionId;
            if (t.rfind("local-", 0) == 0) {
                long long n = 0;
                const auto [ptr, ec] = std::from_chars(t.data() + 6, t.data() + t.size(), n);
                if (ec == std::errc() && ptr == t.data() + t.size() && n >= nextTransaction_ &&
                    n < std::numeric_limits<long long>::max())
                    nextTransaction_ = n + 1;
            }
        }
    }
}

void LocalStore::Save() {
    nlohmann::ordered_json json;
    json["nextTransaction"] = nextTransaction_;
    json["purchases"] = nlohmann::ordered_json::array();
    for (const Record& r : records_)
        json["purchases"].push_back({{"productId", r.productId},
                                     {"transactionId", r.transactionId},
                                     {"kind", static_cast<int>(r.kind)},
                                     {"confirmed", r.confirmed}});
    if (!files_.WriteText(kFileName, json.dump(2))) LogWarning("[store] could not write the receipts file");
}

void LocalStore::Fail(const std::string& productId, PurchaseFailureReason reason, const std::string& message) {
    poster_.Post([this, productId, reason, message] {
        LogInfo("[store] purchase of " + productId + " failed: " + std::string(ToString(reason)));
        if (!listener_.onPurchaseFailed) return;
        const ProductDefinition* d = Definition(productId);
        StoreProduct p = d ? ProductFor(*d, nullptr) : StoreProduct{ProductDefinition{productId}, {}, {}, false, false};
        listener_.onPurchaseFailed(p, reason, message);
    });
}

void LocalStore::Purchase(const std::string& productId) {
    if (!initialized_) return Fail(productId, PurchaseFailureReason::PurchasingUnavailable, "store not initialised");
    const ProductDefinition* definition = Definition(productId);
    if (!definition) return Fail(productId, PurchaseFailureReason::ProductUnavailable, "unknown product");
    const Record* last = LatestRecord(productId);
    const bool asked = std::find(inFlight_.begin(), inFlight_.end(), productId) != inFlight_.end();
    if (asked || (last && !last->confirmed))
        return Fail(productId, PurchaseFailureReason::ExistingPurchasePending, "a purchase is still open");
    if (last && definition->kind != ProductKind::Consumable)
        return Fail(productId, PurchaseFailureReason::DuplicateTransaction, "already owned");
    if (settings_.failPurchases) return Fail(productId, *settings_.failPurchases, "local store set to fail");

    inFlight_.push_back(productId);
    poster_.PostAfter(settings_.purchaseDelay, [this, productId] {
        std::erase(inFlight_, productId);
        const ProductDefinition* d = Definition(productId);
        if (!d) return;
        Record r{productId, "local-" + std::to_string(nextTransaction_++), d->kind, false};
        const std::string transaction = r.transactionId;
        records_.push_back(std::move(r));
        Save();  // paid: from here on the purchase survives a crash before its grant
        Deliver(transaction);
    });
}

void LocalStore::Deliver(const std::string& transactionId) {
    const auto it = std::find_if(records_.begin(), records_.end(),
                                 [&](const Record& r) { return r.transactionId == transactionId; });
    if (it == records_.end()) return;
    const ProductDefinition* d = Definition(it->productId);
    if (!d) return;
    const StoreProduct product = ProductFor(*d, &*it);
    LogInfo("[store] purchase delivered: " + product.id());
    transactions_.Raise(product);
    const PurchaseProcessingResult result =
        listener_.onPurchase ? listener_.onPurchase(product) : PurchaseProcessingResult::Pending;
    if (result == PurchaseProcessingResult::Complete) Confirm(transactionId);
}

void LocalStore::Confirm(const std::string& transactionId) {
    const auto it = std::find_if(records_.begin(), records_.end(),
                                 [&](const Record& r) { return r.transactionId == transactionId; });
    if (it == records_.end() || it->confirmed) return;
    if (it->kind == ProductKind::Consumable)
        records_.erase(it);  // consumed: nothing left to own or restore
    else
        it->confirmed = true;
    Save();
}

void LocalStore::ConfirmPendingPurchase(const StoreProduct& product) {
    std::string transaction = product.transactionId;
    if (transaction.empty()) {
        const Record* last = LatestRecord(product.id());
        if (last && !last->confirmed) transaction = last->transactionId;
    }
    const auto it = std::find_if(records_.begin(), records_.end(),
                                 [&](const Record& r) { return r.transactionId == transaction; });
    if (transaction.empty() || it == records_.end() || it->confirmed) {
        LogWarning("[store] no open purchase to confirm for " + product.id());
        return;
    }
    Confirm(transaction);
}

void LocalStore::RestoreTransactions(std::function<void(bool success, const std::string& error)> done) {
    poster_.Post([this, done = std::move(done)] {
        if (!initialized_) {
            if (done) done(false, "store not initialised");
            return;
        }
        std::vector<std::string> owned;
        for (const Record& r : records_)
            if (r.confirmed && r.kind != ProductKind::Consumable && Definition(r.productId))
                owned.push_back(r.transactionId);
        for (const std::string& t : owned) {
            const auto it = std::find_if(records_.begin(), records_.end(),
                                         [&](const Record& r) { return r.transactionId == t; });
            if (it == records_.end()) continue;
            const StoreProduct product = ProductFor(*Definition(it->productId), &*it);
            if (listener_.onPurchase) (void)listener_.onPurchase(product);  // already confirmed
        }
        if (done) done(true, {});
    });
}

std::optional<StoreProduct> LocalStore::FindProduct(const std::string& productId) const {
    if (!initialized_) return std::nullopt;
    const ProductDefinition* d = Definition(productId);
    if (!d) return std::nullopt;
    return ProductFor(*d, LatestRecord(productId));
}

std::vector<StoreProduct> LocalStore::Products() const {
    std::vector<StoreProduct> out;
    if (!initialized_) return out;
    for (const ProductDefinition& d : catalog_) out.push_back(ProductFor(d, LatestRecord(d.id)));
    return out;
}

bool LocalStore::HasReceipt(const std::string& productId) const {
    return initialized_ && LatestRecord(productId) != nullptr;
}

bool LocalStore::IsSubscribed(const std::string& productId) const {
    const ProductDefinition* d = Definition(productId);
    return initialized_ && d && d->kind == ProductKind::Subscription && LatestRecord(productId) != nullptr;
}

std::vector<std::string> LocalStore::PendingTransactions() const {
    std::vector<std::string> out;
    for (const Record& r : records_)
        if (!r.confirmed) out.push_back(r.transactionId);
    return out;
}

}  // namespace platform
