#include "battle/difficulty/dynamic_difficulty_manager.h"

#include "platform/core/static_reset.h"

namespace Gameplay {

KELDRATH_STATIC_RESET(DynamicDifficultyManager) { DynamicDifficultyManager::Instance = nullptr; }

float DynamicDifficultyManager::GetDiffucultValue() {
    return Instance ? Instance->data.difficultLevel : 1.0f;
}

float DynamicDifficultyManager::GetDynamicDiffucultValue() {
    return Instance ? Instance->data.dynamicDifficultLevel : 0.0f;
}

void DynamicDifficultyManager::AddPlayerLevelState(bool /*win*/) {}

}  // namespace Gameplay
