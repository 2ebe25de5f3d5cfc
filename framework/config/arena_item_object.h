#pragma once

#include <cmath>
#include <cstdint>
#include <string>

namespace Arena {

// An arena equipment item asset, below the subsystems: the battle stores and hands out the
// items an archer carries, the lobby grants them; the models and the picker come with the arena.
class ArenaItemObject {
public:
    enum class EItemType : std::int32_t { None = 0, Weapon = 1, Helmet = 2, Body = 3 };

    std::string guid;
    std::string itemName;
    std::string icon;
    EItemType itemType = EItemType::None;
    float health = 0;
    float damage = 0;

    [[nodiscard]] const std::string& ID() const noexcept { return guid; }
    [[nodiscard]] const std::string& ItemName() const noexcept { return itemName; }
    [[nodiscard]] EItemType ItemType() const noexcept { return itemType; }
    [[nodiscard]] float Health() const noexcept { return health; }
    [[nodiscard]] float Damage() const noexcept { return damage; }
    [[nodiscard]] float Strength() const noexcept {
        const float sum = health + damage;
        return sum > 0 ? std::sqrt(sum) : 0.0f;
    }

    template <class V>
    void Visit(V& v) {
        v("guid", guid);
        v("itemName", itemName);
        v("icon", icon);
        v("itemType", itemType);
        v("health", health);
        v("damage", damage);
    }
};

}  // namespace Arena
