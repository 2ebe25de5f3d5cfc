#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/services/product_definition.h"
#include "shop/store/product_info.h"

// Every product the game sells, in the order the store is told of them. The
// ids are the store's and the saved receipts'; they never change.
struct InAppProductsList {
    static const ProductInfo battlePassID;
    static const ProductInfo gemsItem1;
    static const ProductInfo gemsItem2;
    static const ProductInfo gemsItem3;
    static const ProductInfo coins50kID;
    static const ProductInfo coins450kID;
    static const ProductInfo coins2mID;
    static const ProductInfo coins900kID;
    static const ProductInfo coins10mID;
    static const ProductInfo goldItem1;
    static const ProductInfo goldItem2;
    static const ProductInfo goldItem3;
    static const ProductInfo goldItem4;
    static const ProductInfo goldItem5;
    static const ProductInfo heroItem1;
    static const ProductInfo heroItem1Sale;
    static const ProductInfo heroItem2;
    static const ProductInfo heroItem2Sale;
    static const ProductInfo removeAdsID;
    static const ProductInfo skipits10ID;
    static const ProductInfo skipits30ID;
    static const ProductInfo skipits50ID;
    static const ProductInfo skipits200ID;
    static const ProductInfo skipitsItem1;
    static const ProductInfo skipitsItem2;
    static const ProductInfo skipitsItem3;
    static const ProductInfo skipitsItem4;
    static const ProductInfo specialPack1WNoAds;
    static const ProductInfo specialPack1WONoAds;
    static const ProductInfo specialOfferWNoAds;
    static const ProductInfo specialOfferWONoAds;
    static const ProductInfo specialPack3WNoAds;
    static const ProductInfo specialPack3WONoAds;
    static const ProductInfo specialPack4WNoAds;
    static const ProductInfo specialPack4WONoAds;
    static const ProductInfo vipSubscription;
    static const ProductInfo vipSubscriptionMonth;
    static const ProductInfo vipSubscriptionYear;

    static constexpr std::size_t kCount = 38;

    // The catalog in its order.
    [[nodiscard]] static const std::array<const ProductInfo*, kCount>& All();
    // The entry of that id (exact); null when the catalog has none.
    [[nodiscard]] static const ProductInfo* Find(const std::string& productID);
    // The catalog as the store registers it, priced from the list price
    // ("$2.99", 2.99, "USD") until the store knows its own.
    [[nodiscard]] static std::vector<platform::ProductDefinition> Definitions();
};
