/*
 * Checks the authored scene name against the registered scenes before loading, so a bad name
 * leaves the open scenes alone.
 */
#include "bonus/frame/bonus_level_load.h"

#include "framework/log/print.h"
#include "platform/core/world.h"

void BonusLevelLoad::LoadBonusLevel() {
    if (sceneName.empty() || !world().scenes().Exists(sceneName)) {
        Print::LogError("No bonus scene \"" + sceneName + "\"");
        return;
    }
    world().scenes().LoadScene(sceneName);
}
