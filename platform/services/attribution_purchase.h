#pragma once

#include <string>

namespace platform {

// A store purchase as the attribution SDK's revenue module reports it.
struct AttributionPurchase {
    std::string productId;
    std::string price;  // decimal text with "." as separator
    std::string currency;
    std::string transactionId;
    bool sandbox = false;

    friend bool operator==(const AttributionPurchase&, const AttributionPurchase&) = default;
};

}  // namespace platform
