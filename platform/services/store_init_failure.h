/*
 * Names the reasons a store can fail to start and turns each into its text.
 */
#pragma once

#include <string_view>

namespace platform {

enum class StoreInitFailure { PurchasingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2 };

[[nodiscard]] constexpr std::string_view ToString(StoreInitFailure reason) noexcept {
    switch (reason) {
        case StoreInitFailure::PurchasingUnavailable: return "PurchasingUnavailable";
        case StoreInitFailure::NoProductsAvailable: return "NoProductsAvailable";
        case StoreInitFailure::AppNotKnown: return "AppNotKnown";
    }
    // Reached only by a value outside the enumerators, such as a cast 7, which reads as
    // PurchasingUnavailable.
    return "PurchasingUnavailable";
}

}  // namespace platform
