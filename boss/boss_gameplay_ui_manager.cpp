#include "boss/boss_gameplay_ui_manager.h"

#include "platform/core/static_reset.h"
#include "platform/core/world.h"

KELDRATH_STATIC_RESET(BossGameplay_UIManager) { BossGameplay_UIManager::Instance = nullptr; }

void BossGameplay_UIManager::Awake() { Instance = this; }

void BossGameplay_UIManager::Win() {
    OnWin.Raise();
    platform::DelayOptions options;
    options.link = &gameObject();
    world().Delay(kAfterWinDelay, [self = platform::Ref<BossGameplay_UIManager>(this)] {
        if (self) self->AfterWin.Raise();
    }, options);
}

void BossGameplay_UIManager::DemoEnd() {
    demoEnded = true;
    OnDemoEnd.Raise();
}
