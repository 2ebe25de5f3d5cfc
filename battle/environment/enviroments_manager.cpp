/*
 * Activates the environment whose index matches the level's choice, deactivates the others and
 * starts the chosen one's setup. The flag makes later calls do nothing.
 */
#include "battle/environment/enviroments_manager.h"

#include "battle/environment/enviroment_options.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/static_reset.h"

namespace Keldrath_Game {

KELDRATH_STATIC_RESET(EnviromentsManager) { EnviromentsManager::currentOptions = {}; }

void EnviromentsManager::StartObject() {
    if (isInited) return;
    isInited = true;
    auto* level = Template::Managers::GameManager::CurrentLevel.get();
    const int chosen = level ? level->currentEnv : 0;
    for (std::size_t i = 0; i < enviroments.size(); ++i) {
        EnviromentOptions* env = enviroments[i].get();
        if (!env) continue;
        // With currentEnv 1 and three entries, entry 1 is shown and 0 and 2 are hidden. Without a
        // level, entry 0 is chosen.
        const bool on = static_cast<int>(i) == chosen;
        env->gameObject().SetActive(on);
        if (!on) continue;
        env->Init();
        // Copied at once, while the environment itself may still be waiting for its scene before
        // it applies the look.
        currentOptions = env->enviromentSittings;
    }
}

}  // namespace Keldrath_Game
