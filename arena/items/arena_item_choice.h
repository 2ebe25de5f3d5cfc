#pragma once

#include <memory>
#include <vector>

#include "framework/config/arena_item_object.h"

namespace Arena {

class ArenaItemsCollectionObject;

// What the builder's get-item button of a slot may give, and which it gives.
struct ArenaItemChoice {
    using Item = std::shared_ptr<const ArenaItemObject>;

    // Every item of the slot not owned yet, in collection order, leaving out
    // unfinished ones (their asset name holds "null", in any case).
    template <class Owned>
    [[nodiscard]] static std::vector<Item> Available(const ArenaItemsCollectionObject& items,
                                                     ArenaItemObject::EItemType slot, const Owned& owned);
    // The first item whose strength lies within 0.01 of the least; null for none.
    [[nodiscard]] static Item Weakest(const std::vector<Item>& available);
    [[nodiscard]] static bool IsUnfinished(const ArenaItemObject& item);
    [[nodiscard]] static const std::vector<Item>& All(const ArenaItemsCollectionObject& items);
};

template <class Owned>
std::vector<ArenaItemChoice::Item> ArenaItemChoice::Available(const ArenaItemsCollectionObject& items,
                                                              ArenaItemObject::EItemType slot, const Owned& owned) {
    std::vector<Item> out;
    for (const Item& item : All(items))
        if (item && item->itemType == slot && !owned(item->guid) && !IsUnfinished(*item)) out.push_back(item);
    return out;
}

}  // namespace Arena
