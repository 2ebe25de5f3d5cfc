#pragma once

#include "arena/data/arena_data_controller.h"

namespace Arena {

class ArenaDataObject;

// A fighter's health and damage from its base values and what it wears:
// every piece the collection knows adds its health and damage (the weapon
// is the base bow when none is in hand), and neither ends below 1.
struct ArenaFighterStats {
    float maxHealth = 0;
    float damage = 0;

    void ResetStats(float baseHealth, float baseDamage) noexcept {
        maxHealth = baseHealth;
        damage = baseDamage;
    }
    void AddBonuses(const ArenaItemObject& item) noexcept;
    // ResetStats, then the body, the helmet and the weapon.
    void SetStatsBy(const Arena_DataController::ArenaData::ArenaPlayerData& equipment, const ArenaDataObject& config,
                    float baseHealth, float baseDamage);
};

}  // namespace Arena
