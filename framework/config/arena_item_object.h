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
    // The asset's own name: the get-item button never gives one whose name holds "null".
    std::string name;
    std::string itemName;
    std::string icon;
    // The model's object template worn by the fighter.
    std::string modelTemplate;
    EItemType itemType = EItemType::None;
    // A weapon's projectile kind (the battle's weapon kinds, by number) and
    // its animation set (bow 0, throw 1, crossbow 2).
    std::int32_t weaponType = 0;
    std::int32_t animationType = 0;
    // Sound numbers of the shot and the hit.
    std::int32_t onShotSound = 0;
    std::int32_t onHitSound = 0;
    float health = 0;
    float damage = 0;

    [[nodiscard]] const std::string& ID() const noexcept { return guid; }
    [[nodiscard]] const std::string& ItemName() const noexcept { return itemName; }
    [[nodiscard]] const std::string& Icon() const noexcept { return icon; }
    [[nodiscard]] EItemType ItemType() const noexcept { return itemType; }
    [[nodiscard]] std::int32_t WeaponType() const noexcept { return weaponType; }
    [[nodiscard]] std::int32_t AnimationType() const noexcept { return animationType; }
    [[nodiscard]] float Health() const noexcept { return health; }
    [[nodiscard]] float Damage() const noexcept { return damage; }
    [[nodiscard]] float Strength() const noexcept {
        const float sum = health + damage;
        return sum > 0 ? std::sqrt(sum) : 0.0f;
    }

    // The lobby's rewards store only the first six members; the collection
    // file holds them all.
    template <class V>
    void Visit(V& v) {
        v("guid", guid);
        v("itemName", itemName);
        v("icon", icon);
        v("itemType", itemType);
        v("health", health);
        v("damage", damage);
        v("name", name);
        v("modelTemplate", modelTemplate);
        v("weaponType", weaponType);
        v("animationType", animationType);
        v("onShotSound", onShotSound);
        v("onHitSound", onHitSound);
    }
};

}  // namespace Arena
