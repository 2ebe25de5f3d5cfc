#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shop/config/shop_settings_so.h"
#include "shop/store/product_info.h"

namespace Template::Scriptable {
class AbstractSavesDataObject;
}

// What each product pays into the save store. A grant runs in three steps so
// that nothing is paid twice or half: the store service first resolves the
// product against the shop settings (an id no set sells is refused), waits
// until everything the grant touches exists, checks the non-consumable's
// mark, then pays in one go without waiting. The payment record (spending,
// the granted list, the one save) is the store service's.
namespace PurchaseGrants {

using Saves = Template::Scriptable::AbstractSavesDataObject;

// Coins of a lot times the set's multiplier, in single precision, to the
// nearest whole coin with halves to the even neighbour (3 x 1.5 = 4,
// 5 x 1.5 = 8), kept within a saved int.
[[nodiscard]] std::int32_t MultipliedGold(std::int32_t amount, float multiplier);
// `amount` added to an int key without running past the int range.
void AddClamped(Saves& saves, Prefs key, std::int64_t amount);

// The amount a consumable pays: from the current set's lot of that id, else
// the first other set's that lists it; false when no set does.
struct Lot {
    std::int32_t amount = 0;
    const ShopSettingsSO::ShopSet* set = nullptr;
};
[[nodiscard]] bool FindLot(const ShopSettingsSO& settings, const ProductInfo& product, Lot& out);

// Whether the product can be granted at all with these settings: a lot, a
// pack or a hero entry that sells the id. Products without amounts always can.
[[nodiscard]] bool Resolves(const ShopSettingsSO& settings, const ProductInfo& product);
// Whether what the grant needs exists now (the roster, the board, the managers).
[[nodiscard]] bool Ready(const ShopSettingsSO& settings, const ProductInfo& product);
// A non-consumable already owned by its mark.
[[nodiscard]] bool Marked(Saves& saves, const ShopSettingsSO& settings, const ProductInfo& product);
// Pays the product into the save store; the caller saves.
void Pay(Saves& saves, const ShopSettingsSO& settings, const ProductInfo& product);

}  // namespace PurchaseGrants
