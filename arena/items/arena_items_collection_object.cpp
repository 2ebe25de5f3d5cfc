/*
 * Looks items up by guid in list order and combines them into every possible build with its total
 * strength. A rebuild refreshes both the list kept here and the leagues' own lists.
 */
#include "arena/items/arena_items_collection_object.h"

#include <algorithm>

#include "arena/data/legues_list_data.h"
#include "framework/log/print.h"

namespace Arena {

namespace {
float StrengthOf(const ArenaItemsCollectionObject::Item& item) { return item ? item->Strength() : 0.0f; }
}  // namespace

ArenaItemsCollectionObject::ArmorData::ArmorData(Item weapon, Item helm, Item armour)
    : helmet(std::move(helm)), body(std::move(armour)), arm(std::move(weapon)) {
    // The sum reads the members because the parameters have been moved from by now. It is taken
    // once, so a later change to an item's strength needs a rebuild.
    strength = StrengthOf(helmet) + StrengthOf(body) + StrengthOf(arm);
}

ArenaItemsCollectionObject::Item ArenaItemsCollectionObject::GetItem(const std::string& guid) const {
    for (const Item& item : itemsDataBase)
        if (item && item->guid == guid) return item;
    return nullptr;
}

std::int32_t ArenaItemsCollectionObject::ItemIndex(const std::string& guid) const {
    // Null entries keep their place in the count, so the result indexes itemsDataBase directly.
    for (std::size_t i = 0; i < itemsDataBase.size(); ++i)
        if (itemsDataBase[i] && itemsDataBase[i]->guid == guid) return static_cast<std::int32_t>(i);
    return -1;
}

float ArenaItemsCollectionObject::BuildStrengthMap() {
    using Kind = ArenaItemObject::EItemType;
    std::vector<Item> weapons, helmets, bodies;
    for (const Item& item : itemsDataBase) {
        if (!item) continue;
        if (item->itemType == Kind::Weapon) weapons.push_back(item);
        if (item->itemType == Kind::Helmet) helmets.push_back(item);
        if (item->itemType == Kind::Body) bodies.push_back(item);
    }
    armorStrengthMap.clear();
    // Without this, a second run would add its builds to those the leagues already hold.
    if (legues) legues->ClearAvalilableArmorsLists();
    float strongest = 0;
    // With 4 weapons, 3 helmets and 2 bodies this makes 24 builds; if one kind has no items there
    // are none and the result is 0.
    for (const Item& w : weapons)
        for (const Item& h : helmets)
            for (const Item& b : bodies) {
                armorStrengthMap.emplace_back(w, h, b);
                strongest = std::max(strongest, armorStrengthMap.back().strength);
                // The reference passed on lasts only until the next emplace_back, which may move
                // the elements.
                if (legues) legues->PutArmorInLegue(armorStrengthMap.back());
            }
    return strongest;
}

void ArenaItemsCollectionObject::CalculateItemStrengths() {
    Print::LogError("MAX STRENGTH: " + Print::ToText(BuildStrengthMap()));
}

}  // namespace Arena
