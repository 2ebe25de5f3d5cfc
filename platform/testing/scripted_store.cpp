/*
 * Plays a store whose answers come from the test. Requests are logged, and the Deliver methods
 * post tasks that call the listener given to Initialize. owned_ maps a product to its latest
 * transaction and is what receipts and subscriptions are read from, while pending_ lists
 * transactions the game has not finished. A purchase moves through both: it is owned before the
 * listener runs, then kept, made pending or used up according to the answer.
 */
#include "platform/testing/scripted_store.h"

#include <algorithm>

namespace platform {

void ScriptedStore::Initialize(const std::string& environment, const std::vector<ProductDefinition>& catalog,
                               StoreListener listener) {
    calls_.push_back("Initialize(" + environment + ")");
    environment_ = environment;
    catalog_ = catalog;
    listener_ = std::move(listener);
}

void ScriptedStore::Purchase(const std::string& productId) {
    calls_.push_back("Purchase(" + productId + ")");
    requests_.push_back(productId);
}

void ScriptedStore::ConfirmPendingPurchase(const StoreProduct& product) {
    calls_.push_back("ConfirmPendingPurchase(" + product.id() + ")");
    confirmations_.push_back(product.transactionId);
    // Finds nothing when called from inside onPurchase, as the transaction is not in pending_ yet;
    // DeliverPurchase handles that case.
    std::erase_if(pending_, [&](const auto& p) { return p.first == product.transactionId; });
    const auto o = owned_.find(product.id());
    // A consumable is used up once confirmed. The transaction must match: if t1 and then t2 were
    // bought, confirming t1 leaves t2 owned.
    if (product.definition.kind == ProductKind::Consumable && o != owned_.end() && o->second == product.transactionId)
        owned_.erase(o);
}

void ScriptedStore::RestoreTransactions(std::function<void(bool success, const std::string& error)> done) {
    calls_.push_back("RestoreTransactions");
    ++restores_;
    restoreWaiting_.push_back(std::move(done));
}

StoreProduct ScriptedStore::ProductFor(const std::string& productId) const {
    const auto d = std::find_if(catalog_.begin(), catalog_.end(),
                                [&](const ProductDefinition& p) { return p.id == productId; });
    // A product outside the catalog gets a definition made from its id alone, so purchases of
    // unknown products can still be delivered.
    StoreProduct p{d == catalog_.end() ? ProductDefinition{productId} : *d, {}, {}, false, d != catalog_.end()};
    if (const auto o = owned_.find(productId); o != owned_.end()) {
        p.transactionId = o->second;
        p.hasReceipt = true;
        p.receipt = "{\"Store\":\"Scripted\",\"TransactionID\":\"" + o->second + "\"}";
    }
    return p;
}

std::optional<StoreProduct> ScriptedStore::FindProduct(const std::string& productId) const {
    // Products are hidden until the DeliverInitialized task has run. HasReceipt and IsSubscribed
    // have no such check.
    if (!initialized_) return std::nullopt;
    const bool known = std::any_of(catalog_.begin(), catalog_.end(),
                                   [&](const ProductDefinition& p) { return p.id == productId; });
    if (!known) return std::nullopt;
    return ProductFor(productId);
}

std::vector<StoreProduct> ScriptedStore::Products() const {
    std::vector<StoreProduct> out;
    if (!initialized_) return out;
    for (const ProductDefinition& d : catalog_) out.push_back(ProductFor(d.id));
    return out;
}

bool ScriptedStore::HasReceipt(const std::string& productId) const { return owned_.contains(productId); }

bool ScriptedStore::IsSubscribed(const std::string& productId) const {
    const auto d = std::find_if(catalog_.begin(), catalog_.end(),
                                [&](const ProductDefinition& p) { return p.id == productId; });
    return d != catalog_.end() && d->kind == ProductKind::Subscription && owned_.contains(productId);
}

void ScriptedStore::DeliverInitialized() {
    poster_.Post([this] {
        // Set before the listener is told, so it can look up products from its callback.
        initialized_ = true;
        if (listener_.onInitialized) listener_.onInitialized();
    });
}

void ScriptedStore::DeliverInitializeFailed(StoreInitFailure reason, std::string message) {
    poster_.Post([this, reason, message = std::move(message)] {
        if (listener_.onInitializeFailed) listener_.onInitializeFailed(reason, message);
    });
}

void ScriptedStore::DeliverPurchase(const std::string& productId, std::string transactionId) {
    // Numbered at the call, not at the drain, from a counter shared with SetOwned: a first
    // delivery without an id gets t1, and a SetOwned after it t2. An explicit id leaves the
    // counter alone.
    if (transactionId.empty()) transactionId = "t" + std::to_string(nextTransaction_++);
    poster_.Post([this, productId, transactionId] {
        // Must come before ProductFor, which takes the transaction id and receipt from owned_.
        owned_[productId] = transactionId;
        StoreProduct product = ProductFor(productId);
        // With no purchase listener the transaction counts as unanswered and stays pending.
        const PurchaseProcessingResult result =
            listener_.onPurchase ? listener_.onPurchase(product) : PurchaseProcessingResult::Pending;
        results_.emplace_back(transactionId, result);
        // The game may confirm from within onPurchase and still return Pending. The confirmation
        // is then already listed, which keeps the transaction out of pending_.
        const bool confirmedInside =
            std::find(confirmations_.begin(), confirmations_.end(), transactionId) != confirmations_.end();
        if (result == PurchaseProcessingResult::Pending && !confirmedInside)
            pending_.emplace_back(transactionId, productId);
        // A finished consumable loses its receipt, so it can be bought again; one left pending
        // keeps it until ConfirmPendingPurchase. Other kinds stay owned.
        if (product.definition.kind == ProductKind::Consumable &&
            (result == PurchaseProcessingResult::Complete || confirmedInside))
            owned_.erase(productId);
    });
}

void ScriptedStore::DeliverPurchaseFailed(const std::string& productId, PurchaseFailureReason reason,
                                          std::string message) {
    poster_.Post([this, productId, reason, message = std::move(message)] {
        if (listener_.onPurchaseFailed) listener_.onPurchaseFailed(ProductFor(productId), reason, message);
    });
}

void ScriptedStore::DeliverDeferred(const std::string& productId) {
    poster_.Post([this, productId] {
        if (listener_.onDeferred) listener_.onDeferred(ProductFor(productId));
    });
}

void ScriptedStore::CompleteRestore(bool success, std::string error) {
    // Answers the requests waiting now; a later one waits for the next CompleteRestore.
    auto waiting = std::move(restoreWaiting_);
    restoreWaiting_.clear();
    poster_.Post([this, success, error = std::move(error), waiting = std::move(waiting)] {
        // Owned catalog products are replayed before the done callbacks, so these see the restored
        // state. The listener's answers are dropped: a replay adds nothing to results_ or
        // pending_. A failed restore replays nothing.
        if (success && listener_.onPurchase) {
            for (const ProductDefinition& d : catalog_)
                if (d.kind != ProductKind::Consumable && owned_.contains(d.id)) (void)listener_.onPurchase(ProductFor(d.id));
        }
        for (const auto& done : waiting)
            if (done) done(success, error);
    });
}

void ScriptedStore::SetOwned(const std::string& productId, bool owned) {
    // Owning again replaces the transaction id with a new one.
    if (owned)
        owned_[productId] = "t" + std::to_string(nextTransaction_++);
    else
        owned_.erase(productId);
}

void ScriptedStore::SetPrice(const std::string& productId, std::string localizedPrice, double price,
                             std::string currency) {
    // Edits the stored catalog, so products looked up earlier keep their old price and an unknown
    // id changes nothing.
    for (ProductDefinition& d : catalog_) {
        if (d.id != productId) continue;
        d.localizedPrice = std::move(localizedPrice);
        d.price = price;
        d.currency = std::move(currency);
    }
}

std::vector<std::string> ScriptedStore::PendingTransactions() const {
    std::vector<std::string> out;
    for (const auto& [t, p] : pending_) out.push_back(t);
    return out;
}

}  // namespace platform
