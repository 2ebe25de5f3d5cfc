/*
 * Draws hit or miss once per volley in CalculateFromData, which must run before GetNextForce turns
 * that stored draw into a fresh force for each archer.
 */
#include "battle/bastion/arrowmans_group_enemy.h"

#include "battle/difficulty/dynamic_difficulty_manager.h"
#include "platform/core/random.h"
#include "platform/core/world.h"

namespace Gameplay {

void ArrowmansGroupEnemy::CalculateFromData(const Keldrath_Game::Gameplay::CurrentMissData& data) {
    lastMissData = data;
    isCanHit = data.HitChance();
    if (isCanHit) DynamicDifficultyManager::AddEnemyShot();
    // The side is drawn on a hit too, but GetNextForce uses it only for a miss; about half the
    // draws give true.
    Miss = world().random().Range(0.0f, 1.0f) <= 0.5f;
}

void ArrowmansGroupEnemy::GetNextForce() {
    nextForce = isCanHit ? enemyBaseData.CalculateNextForce() : enemyMissData.SetNextForce(Miss);
}

void ArrowmansGroupEnemy::AddToThrowForce(float distance) {
    enemyBaseData.AddToOptions(distance);
    enemyMissData.AddToOptions(distance);
}

void ArrowmansGroupEnemy::SetFullData(const Keldrath_Game::Gameplay::Miss& missData,
                                      const Keldrath_Game::Gameplay::EnemyOptions& options) {
    enemyMissData = missData;
    enemyBaseData = options;
}

}  // namespace Gameplay
