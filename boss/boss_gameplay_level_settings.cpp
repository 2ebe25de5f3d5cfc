/*
 * Waits for the game data, then copies the level plan's reward; fetched turns true even without a
 * plan, and cachedReward then keeps its defaults.
 */
#include "boss/boss_gameplay_level_settings.h"

#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/levels/levels_regions_data.h"

void BossGameplay_LevelSettings::Start() { StartCoroutine(FetchReward()); }

platform::Routine BossGameplay_LevelSettings::FetchReward() {
    using Template::Managers::GameManager;
    co_await platform::WaitUntil([] { return static_cast<bool>(GameManager::GameData); });
    if (auto& plan = GameManager::GameData->main.levelsData) cachedReward = plan->GetReward();
    fetched = true;
}
