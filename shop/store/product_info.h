#pragma once

#include <string>

#include "platform/services/product_kind.h"

// One product of the catalog, fixed at start: the store's id and kind, what
// its grant pays, its list price (added to the player's spending, whatever the
// store charges locally) and its type in the payment report.
struct ProductInfo {
    enum class Grant {
        BattlePass,
        Gems,
        Gold,
        Hero,
        NoAds,
        Skipits,
        SpecialOffer,
        Vip,
    };

    std::string _productID;
    platform::ProductKind _productType = platform::ProductKind::Consumable;
    float price = 0;
    Grant grant = Grant::Gems;
    std::string inappType;

    [[nodiscard]] bool IsConsumable() const noexcept { return _productType == platform::ProductKind::Consumable; }
    // Owned for good: paid once, known afterwards by its mark.
    [[nodiscard]] bool IsNonConsumable() const noexcept {
        return _productType == platform::ProductKind::NonConsumable;
    }
};
