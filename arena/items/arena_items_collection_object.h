#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/config/arena_item_object.h"

class LeguesListData;

namespace Arena {

// Every arena item, in the item picker's order, and the equipment builds
// the opponents are dressed from.
class ArenaItemsCollectionObject {
public:
    using Item = std::shared_ptr<const ArenaItemObject>;

    // One build: weapon, helmet and body; an absent piece counts nothing.
    struct ArmorData {
        Item helmet;
        Item body;
        Item arm;
        float strength = 0;

        ArmorData() = default;
        ArmorData(Item weapon, Item helm, Item armour);
        [[nodiscard]] float GetStrength() const noexcept { return strength; }
    };

    std::shared_ptr<LeguesListData> legues;
    std::vector<Item> itemsDataBase;
    std::vector<ArmorData> armorStrengthMap;

    [[nodiscard]] const std::vector<Item>& ItemsDataBase() const noexcept { return itemsDataBase; }
    // The first item with that guid, or null.
    [[nodiscard]] Item GetItem(const std::string& guid) const;
    // Its index in the list, or -1.
    [[nodiscard]] std::int32_t ItemIndex(const std::string& guid) const;
    // Every weapon x helmet x body build (weapon outermost), each handed to
    // the league whose strength range holds it; the builds are emptied first.
    // Returns the greatest build strength.
    float BuildStrengthMap();
    // The same as an authoring command: logs the greatest strength as an error line.
    void CalculateItemStrengths();
};

}  // namespace Arena
