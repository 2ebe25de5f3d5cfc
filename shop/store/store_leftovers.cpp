/*
 * Holds the store's receipts against the save and returns every mismatch as one text. One pass
 * over the receipts counts the deliveries still open and judges the confirmed ones by their kind
 * and mark. The count is then compared with the list of granted transactions, so that comparison
 * must come after the pass.
 */
#include "shop/store/store_leftovers.h"

#include "framework/save/abstract_saves_data_object.h"
#include "platform/json/json.h"
#include "platform/services/product_kind.h"
#include "shop/store/granted_purchases.h"
#include "shop/store/in_app_products_list.h"
#include "shop/store/product_info.h"
#include "shop/store/purchase_grants.h"

namespace StoreLeftovers {

std::string Find(const std::string& receiptsText, Template::Scriptable::AbstractSavesDataObject& saves,
                 const ShopSettingsSO* settings) {
    std::string found;
    const auto add = [&found](const std::string& what) { found += (found.empty() ? "" : "; ") + what; };
    std::size_t open = 0;
    // Text that doesn't parse, or isn't an object, leaves `open` at 0, so any granted id is then
    // reported.
    if (const auto json = platform::ParseJson(receiptsText); json && json->is_object()) {
        if (const auto it = json->find("purchases"); it != json->end() && it->is_array())
            for (const auto& p : *it) {
                // Malformed receipts are skipped, as the store skips them.
                if (!p.is_object() || !p.contains("productId") || !p["productId"].is_string() ||
                    !p.contains("confirmed") || !p["confirmed"].is_boolean() || !p.contains("kind") ||
                    !p["kind"].is_number_integer())
                    continue;
                const std::string id = p["productId"].get<std::string>();
                // Open whatever its kind; an open delivery is never checked for a mark.
                if (!p["confirmed"].get<bool>()) {
                    ++open;
                    continue;
                }
                const int kind = p["kind"].get<int>();
                if (kind == static_cast<int>(platform::ProductKind::Consumable)) {
                    add("a confirmed consumable " + id + " kept in the receipts");
                    continue;
                }
                // From here the catalog's type decides, not the receipt's kind. Ids outside the
                // catalog, or sold by nothing in the settings, are passed over.
                const ProductInfo* info = InAppProductsList::Find(id);
                // A hero's mark is the roster's, judged only while one is loaded.
                if (settings && info && info->IsNonConsumable() && PurchaseGrants::Resolves(*settings, *info) &&
                    (info->grant != ProductInfo::Grant::Hero || PurchaseGrants::Ready(*settings, *info)) &&
                    !PurchaseGrants::Marked(saves, *settings, *info))
                    add(id + " has a receipt but is not owned");
            }
    }
    const std::size_t granted = GrantedPurchases::Read(saves).size();
    // One granted id for one open delivery is in order: paid, not yet confirmed. Two for one leave
    // an id too many.
    if (granted > open)
        add(std::to_string(granted) + " granted transactions listed for " + std::to_string(open) +
            " deliveries open");
    return found;
}

}  // namespace StoreLeftovers
