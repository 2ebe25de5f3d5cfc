/*
 * Adds item bonuses to base values, applying the floor of 1 after each item, so the order of items
 * can matter when a bonus is negative.
 */
#include "arena/items/arena_fighter_stats.h"

#include "arena/data/arena_data_object.h"

namespace Arena {

void ArenaFighterStats::AddBonuses(const ArenaItemObject& item) noexcept {
    maxHealth += item.health;
    damage += item.damage;
    // From health 10, an item of -30 gives 1, not -20, and a following +5 makes 6.
    if (maxHealth < 1) maxHealth = 1;
    if (damage < 1) damage = 1;
}

void ArenaFighterStats::SetStatsBy(const Arena_DataController::ArenaData::ArenaPlayerData& equipment,
                                   const ArenaDataObject& config, float baseHealth, float baseDamage) {
    ResetStats(baseHealth, baseDamage);
    if (auto body = config.GetItem(equipment.itemBodyID)) AddBonuses(*body);
    if (auto helmet = config.GetItem(equipment.itemHelmetID)) AddBonuses(*helmet);
    // An empty or unknown weapon is the base bow, as in the power.
    auto weapon = config.GetItem(equipment.itemHandID);
    if (!weapon) weapon = config.baseBow;
    if (weapon) AddBonuses(*weapon);
}

}  // namespace Arena
