#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "arena/data/arena_data_controller.h"
#include "arena/items/arena_fighter_stats.h"
#include "framework/config/arena_item_object.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

class ArenaDataHolder;
class BonesData;

namespace platform {
class Transform;
}

namespace Arena {

class ArenaDataObject;
class ArenaItemModel;

// Dresses a fighter in its three items and adds up their health and damage.
// The match's fighters and the arena page's figure are both dressed by it.
class ArenaArrowmanBuilder : public platform::Component {
public:
    using ArenaPlayerData = Arena_DataController::ArenaData::ArenaPlayerData;

    platform::Ref<BonesData> bones;
    // The base health and damage the stats start from.
    platform::Ref<ArenaDataHolder> data;
    // Held when no weapon is, or an unknown one; null takes the configuration's.
    std::shared_ptr<const ArenaItemObject> baseBow;

    // The fighter's stats after the last Init or SetStatsBy.
    ArenaFighterStats stats;
    // Taken from the weapon held.
    std::int32_t weaponType = 0;
    std::int32_t animationType = 0;

    // Takes off what was worn, then the weapon, the body and the helmet, in
    // that order, each adding its health and damage.
    void Init(const ArenaDataObject& config, const ArenaPlayerData& equipment);
    // The stats of the equipment without dressing.
    void SetStatsBy(const ArenaPlayerData& equipment, const ArenaDataObject& config);
    void ClearItems();
    void ResetStats();

    [[nodiscard]] BonesData* Bones() const noexcept { return bones.get(); }
    [[nodiscard]] const std::vector<platform::Ref<ArenaItemModel>>& SpawnedItems() const noexcept {
        return spawnedItems_;
    }
    // The model worn for that slot, if any.
    [[nodiscard]] ArenaItemModel* ModelOf(ArenaItemObject::EItemType slot) const;

private:
    void SpawnBow(const ArenaDataObject& config, const ArenaPlayerData& equipment);
    void SpawnBody(const ArenaDataObject& config, const ArenaPlayerData& equipment);
    void SpawnHelmet(const ArenaDataObject& config, const ArenaPlayerData& equipment);
    ArenaItemModel* Spawn(const ArenaItemObject& item, platform::Transform* bone);
    [[nodiscard]] float BaseHealth() const;
    [[nodiscard]] float BaseDamage() const;

    std::vector<platform::Ref<ArenaItemModel>> spawnedItems_;
    std::vector<ArenaItemObject::EItemType> spawnedSlots_;
};

}  // namespace Arena
