/*
 * Rolls a volley's hit against its chance scaled by the difficulty: chance 80 with a multiplier of
 * 0.5 hits at r = 0.39 and misses at 0.41.
 */
#include "battle/bastion/current_miss_data.h"

#include "battle/difficulty/dynamic_difficulty_manager.h"
#include "platform/core/random.h"
#include "platform/core/world.h"

namespace Keldrath_Game::Gameplay {

bool CurrentMissData::HitChance() const {
    if (isCustomMiss) return false;
    const float r = platform::World::Current().random().Range(0.0f, 1.0f);
    return IsHit(r, chance, ::Gameplay::DynamicDifficultyManager::GetParameters().hitChanceModify);
}

}  // namespace Keldrath_Game::Gameplay
