#pragma once

#include <functional>
#include <string>

#include "platform/services/purchase_failure_reason.h"
#include "platform/services/purchase_processing_result.h"
#include "platform/services/store_init_failure.h"
#include "platform/services/store_product.h"

namespace platform {

// The store's callbacks, all on the main thread. An unset callback is skipped;
// without `onPurchase` a purchase stays pending.
struct StoreListener {
    std::function<void()> onInitialized;
    std::function<void(StoreInitFailure, const std::string& message)> onInitializeFailed;
    std::function<PurchaseProcessingResult(const StoreProduct&)> onPurchase;
    std::function<void(const StoreProduct&, PurchaseFailureReason, const std::string& message)> onPurchaseFailed;
    // The payment waits for someone else's approval; a later onPurchase follows if granted.
    std::function<void(const StoreProduct&)> onDeferred;
};

}  // namespace platform
