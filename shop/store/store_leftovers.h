#pragma once

#include <string>

namespace Template::Scriptable {
class AbstractSavesDataObject;
}
class ShopSettingsSO;

// What the store's receipts and the save may hold between purchases: the
// receipts of non-consumables owned by their marks and of deliveries still
// open (the local store drops a consumable once confirmed), and no more
// granted transaction ids than deliveries open. The soak run checks it after
// every level, so a purchase that leaks in either file shows within a round.
namespace StoreLeftovers {

// Empty when sound, else each leftover found, split by "; ". Unreadable
// receipts count as none (the store starts empty from them). `settings` null
// skips the marks; a hero's is skipped while no roster is loaded.
[[nodiscard]] std::string Find(const std::string& receiptsText, Template::Scriptable::AbstractSavesDataObject& saves,
                               const ShopSettingsSO* settings);

}  // namespace StoreLeftovers
