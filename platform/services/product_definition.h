#pragma once

#include <string>

#include "platform/services/product_kind.h"

namespace platform {

// One entry of the catalog the game registers with the store, with the
// prices the store shows when it has none of its own (the default catalog).
struct ProductDefinition {
    std::string id;
    ProductKind kind = ProductKind::Consumable;
    std::string localizedPrice = "$0.99";
    double price = 0.99;
    std::string currency = "USD";

    friend bool operator==(const ProductDefinition&, const ProductDefinition&) = default;
};

}  // namespace platform
