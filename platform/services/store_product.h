#pragma once

#include <string>

#include "platform/services/product_definition.h"

namespace platform {

// A product as the store reports it: its catalog entry and, once bought, the
// transaction that bought it.
struct StoreProduct {
    ProductDefinition definition;
    std::string transactionId;
    std::string receipt;
    bool hasReceipt = false;
    bool availableToPurchase = true;

    [[nodiscard]] const std::string& id() const noexcept { return definition.id; }
};

}  // namespace platform
