/*
 * Sorts out which items may be given and picks the weakest, leaving near-equal strengths to list
 * order.
 */
#include "arena/items/arena_item_choice.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "arena/items/arena_items_collection_object.h"

namespace Arena {

const std::vector<ArenaItemChoice::Item>& ArenaItemChoice::All(const ArenaItemsCollectionObject& items) {
    return items.ItemsDataBase();
}

bool ArenaItemChoice::IsUnfinished(const ArenaItemObject& item) {
    std::string lower = item.name;
    // The character goes in as unsigned char because tolower is undefined for negative values
    // other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("null") != std::string::npos;
}

ArenaItemChoice::Item ArenaItemChoice::Weakest(const std::vector<Item>& available) {
    if (available.empty()) return nullptr;
    float least = available.front()->Strength();
    // The least must be known before the second pass: with strengths 5.005, 5 and 7 the first item
    // is returned. Entries must not be null.
    for (const Item& item : available) least = std::min(least, item->Strength());
    for (const Item& item : available)
        if (std::fabs(item->Strength() - least) <= 0.01f) return item;
    return nullptr;
}

}  // namespace Arena
