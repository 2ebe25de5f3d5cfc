#include "boss/boss_gameplay_manager.h"

#include "boss/boss_gameplay_level_settings.h"
#include "platform/core/game_object.h"
#include "platform/core/static_reset.h"

KELDRATH_STATIC_RESET(BossGameplay_Manager) { BossGameplay_Manager::Instance = nullptr; }

void BossGameplay_Manager::Awake() {
    Instance = this;
    if (!levelSettings) levelSettings = gameObject().GetComponentInChildren<BossGameplay_LevelSettings>(true);
}
