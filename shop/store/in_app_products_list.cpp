/*
 * Defines the fixed product catalog and hands it out in three forms: the ordered list, a lookup by
 * id, and the definitions the store registers at its start. The entries are static constants, and
 * All() gathers their addresses in one array that both Find and Definitions walk. A new product
 * therefore needs its constant, its line in All() and a matching kCount; without the line, a
 * delivery of it would not be found and would stay unpaid.
 */
#include "shop/store/in_app_products_list.h"

#include <algorithm>
#include <cstdio>

namespace {

using Kind = platform::ProductKind;
using Grant = ProductInfo::Grant;

}  // namespace

// Each entry gives the store id, the product kind, the list price in dollars, the grant that picks
// what is paid, and the type name passed to analytics. The price is also what Grant adds to the
// player's total spending.
const ProductInfo InAppProductsList::battlePassID{"velqorin.battlepass", Kind::NonConsumable, 3.99f, Grant::BattlePass, "battle_pass"};
// Consumables can be bought again and again, and RestoreOwned passes over them.
const ProductInfo InAppProductsList::gemsItem1{"velqorin.gemsitem1", Kind::Consumable, 2.99f, Grant::Gems, "gems_item"};
const ProductInfo InAppProductsList::gemsItem2{"velqorin.gemsitem2", Kind::Consumable, 9.99f, Grant::Gems, "gems_item"};
const ProductInfo InAppProductsList::gemsItem3{"velqorin.gemsitem3", Kind::Consumable, 29.99f, Grant::Gems, "gems_item"};
// The amounts in these names and ids are not read by any code here; the entry itself carries only
// the price and the kind of grant.
const ProductInfo InAppProductsList::coins50kID{"velqorin.coins50k", Kind::Consumable, 0.99f, Grant::Gold, "gold_item"};
const ProductInfo InAppProductsList::coins450kID{"velqorin.coins450k", Kind::Consumable, 4.99f, Grant::Gold, "gold_item"};
const ProductInfo InAppProductsList::coins2mID{"velqorin.coins2m", Kind::Consumable, 6.99f, Grant::Gold, "gold_item"};
const ProductInfo InAppProductsList::coins900kID{"velqorin.coins900k", Kind::Consumable, 14.99f, Grant::Gold, "gold_item"};
const ProductInfo InAppProductsList::coins10mID{"velqorin.coins10m", Kind::Consumable, 39.99f, Grant::Gold, "gold_item"};
// These five repeat the prices of the five coins entries above, from 0.99 to 39.99, but are
// separate store products, so a delivery finds its entry by id and never by price.
const ProductInfo InAppProductsList::goldItem1{"velqorin.golditem1", Kind::Consumable, 0.99f, Grant::Gold, "gold_item"};
const ProductInfo InAppProductsList::goldItem2{"velqorin.golditem2", Kind::Consumable, 4.99f, Grant::Gold, "gold_item"};
const ProductInfo InAppProductsList::goldItem3{"velqorin.golditem3", Kind::Consumable, 6.99f, Grant::Gold, "gold_item"};
const ProductInfo InAppProductsList::goldItem4{"velqorin.golditem4", Kind::Consumable, 14.99f, Grant::Gold, "gold_item"};
const ProductInfo InAppProductsList::goldItem5{"velqorin.golditem5", Kind::Consumable, 39.99f, Grant::Gold, "gold_item"};
// The regular and the sale form of a hero are two products with two ids, 8.99 against 4.99. Each
// has its own store receipt, so the restore looks at both.
const ProductInfo InAppProductsList::heroItem1{"velqorin.heroitem1", Kind::NonConsumable, 8.99f, Grant::Hero, "hero"};
const ProductInfo InAppProductsList::heroItem1Sale{"velqorin.heroitem1sale", Kind::NonConsumable, 4.99f, Grant::Hero, "hero"};
const ProductInfo InAppProductsList::heroItem2{"velqorin.heroitem2", Kind::NonConsumable, 8.99f, Grant::Hero, "hero"};
const ProductInfo InAppProductsList::heroItem2Sale{"velqorin.heroitem2sale", Kind::NonConsumable, 4.99f, Grant::Hero, "hero"};
const ProductInfo InAppProductsList::removeAdsID{"velqorin.removeads", Kind::NonConsumable, 2.99f, Grant::NoAds, "noads"};
// Two families again: skipits10 to skipits200 and skipitsItem1 to skipitsItem4 share the prices
// 2.99, 6.99, 17.99 and 29.99 under different ids.
const ProductInfo InAppProductsList::skipits10ID{"velqorin.skipits10", Kind::Consumable, 2.99f, Grant::Skipits, "skipits_item"};
const ProductInfo InAppProductsList::skipits30ID{"velqorin.skipits30", Kind::Consumable, 6.99f, Grant::Skipits, "skipits_item"};
const ProductInfo InAppProductsList::skipits50ID{"velqorin.skipits50", Kind::Consumable, 17.99f, Grant::Skipits, "skipits_item"};
const ProductInfo InAppProductsList::skipits200ID{"velqorin.skipits200", Kind::Consumable, 29.99f, Grant::Skipits, "skipits_item"};
const ProductInfo InAppProductsList::skipitsItem1{"velqorin.skipitsitem1", Kind::Consumable, 2.99f, Grant::Skipits, "skipits_item"};
const ProductInfo InAppProductsList::skipitsItem2{"velqorin.skipitsitem2", Kind::Consumable, 6.99f, Grant::Skipits, "skipits_item"};
const ProductInfo InAppProductsList::skipitsItem3{"velqorin.skipitsitem3", Kind::Consumable, 17.99f, Grant::Skipits, "skipits_item"};
const ProductInfo InAppProductsList::skipitsItem4{"velqorin.skipitsitem4", Kind::Consumable, 29.99f, Grant::Skipits, "skipits_item"};
// Packs come in pairs, 9.99 for the WNoAds form and 7.99 for the WONoAds form; both use the same
// grant and analytics type, so only the id and the price tell them apart here.
const ProductInfo InAppProductsList::specialPack1WNoAds{"velqorin.specialpack1wnoads", Kind::NonConsumable, 9.99f, Grant::SpecialOffer, "special_offer"};
const ProductInfo InAppProductsList::specialPack1WONoAds{"velqorin.specialpack1wonoads", Kind::NonConsumable, 7.99f, Grant::SpecialOffer, "special_offer"};
// The ids of this pair do not follow the constants' names: there is no "wnoads" ending here and
// "woads" on the next line. Deliveries are matched on these exact strings, so they must not be
// aligned with the names.
const ProductInfo InAppProductsList::specialOfferWNoAds{"velqorin.specialoffer", Kind::NonConsumable, 9.99f, Grant::SpecialOffer, "special_offer"};
const ProductInfo InAppProductsList::specialOfferWONoAds{"velqorin.specialofferwoads", Kind::NonConsumable, 7.99f, Grant::SpecialOffer, "special_offer"};
const ProductInfo InAppProductsList::specialPack3WNoAds{"velqorin.specialpack3wnoads", Kind::NonConsumable, 9.99f, Grant::SpecialOffer, "special_offer"};
const ProductInfo InAppProductsList::specialPack3WONoAds{"velqorin.specialpack3wonoads", Kind::NonConsumable, 7.99f, Grant::SpecialOffer, "special_offer"};
const ProductInfo InAppProductsList::specialPack4WNoAds{"velqorin.specialpack4wnoads", Kind::NonConsumable, 9.99f, Grant::SpecialOffer, "special_offer"};
const ProductInfo InAppProductsList::specialPack4WONoAds{"velqorin.specialpack4wonoads", Kind::NonConsumable, 7.99f, Grant::SpecialOffer, "special_offer"};
// IsVIPSubscriptionActive names these three one by one, so a further subscription has to be added
// there as well. RestoreOwned leaves them out, since it takes non-consumables only.
const ProductInfo InAppProductsList::vipSubscription{"velqorin.vipsub", Kind::Subscription, 4.99f, Grant::Vip, "vip_subscription"};
const ProductInfo InAppProductsList::vipSubscriptionMonth{"velqorin.vipsub.month", Kind::Subscription, 12.99f, Grant::Vip, "vip_subscription"};
const ProductInfo InAppProductsList::vipSubscriptionYear{"velqorin.vipsub.year", Kind::Subscription, 99.99f, Grant::Vip, "vip_subscription"};

// The array is built on the first call and lives until the program ends, so the pointers may be
// kept across waits, as Grant does. Its size is fixed by kCount: one entry too many does not
// compile, but one too few leaves a null at the end that Find and Definitions would dereference.
const std::array<const ProductInfo*, InAppProductsList::kCount>& InAppProductsList::All() {
    static const std::array<const ProductInfo*, kCount> all{
        &battlePassID,
        &gemsItem1,
        &gemsItem2,
        &gemsItem3,
        &coins50kID,
        &coins450kID,
        &coins2mID,
        &coins900kID,
        &coins10mID,
        &goldItem1,
        &goldItem2,
        &goldItem3,
        &goldItem4,
        &goldItem5,
        &heroItem1,
        &heroItem1Sale,
        &heroItem2,
        &heroItem2Sale,
        &removeAdsID,
        &skipits10ID,
        &skipits30ID,
        &skipits50ID,
        &skipits200ID,
        &skipitsItem1,
        &skipitsItem2,
        &skipitsItem3,
        &skipitsItem4,
        &specialPack1WNoAds,
        &specialPack1WONoAds,
        &specialOfferWNoAds,
        &specialOfferWONoAds,
        &specialPack3WNoAds,
        &specialPack3WONoAds,
        &specialPack4WNoAds,
        &specialPack4WONoAds,
        &vipSubscription,
        &vipSubscriptionMonth,
        &vipSubscriptionYear,
    };
    return all;
}

// Compares the whole id, case included, in catalog order. On null, ProcessPurchase leaves the
// purchase open.
const ProductInfo* InAppProductsList::Find(const std::string& productID) {
    for (const ProductInfo* p : All())
        if (p->_productID == productID) return p;
    return nullptr;
}

// Builds a fresh list on each call, in the order of All(). For 2.99 the text is "$2.99", and the
// number goes through whole cents: 2.99 * 100 + 0.5 is about 299.5, cut to 299, then divided by
// 100.0 as a double.
std::vector<platform::ProductDefinition> InAppProductsList::Definitions() {
    std::vector<platform::ProductDefinition> out;
    out.reserve(kCount);
    for (const ProductInfo* p : All()) {
        // Ample for the longest text, "$99.99"; snprintf would cut a longer one rather than
        // overrun.
        char text[32];
        std::snprintf(text, sizeof text, "$%.2f", static_cast<double>(p->price));
        // The list price in cents, so 2.99 stays 2.99 and not 2.9900000095.
        const double price = static_cast<double>(static_cast<long>(p->price * 100.0f + 0.5f)) / 100.0;
        out.push_back({p->_productID, p->_productType, text, price, "USD"});
    }
    return out;
}
