/*
 * Keeps one fighter's health from full to fallen: Init fills it, and Damage latches the death
 * until the next Init.
 */
#include "arena/match/arena_fighter_health.h"

#include <algorithm>

namespace Arena {

void ArenaFighterHealth::Init(float baseHealth, float bonuses) noexcept {
    maxHealth = std::max(1.0f, baseHealth + bonuses);
    health = maxHealth;
    dead = false;
    hitsTaken = 0;
}

bool ArenaFighterHealth::Damage(float amount) noexcept {
    if (dead) return false;
    ++hitsTaken;
    health -= amount;
    // Reaching exactly 0 kills: 20 off 20 returns true.
    if (health > 0) return false;
    health = 0;
    dead = true;
    return true;
}

float ArenaFighterHealth::Ratio() const noexcept {
    if (maxHealth <= 0) return 0;
    return std::clamp(health / maxHealth, 0.0f, 1.0f);
}

}  // namespace Arena
