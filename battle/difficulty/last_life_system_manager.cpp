#include "battle/difficulty/last_life_system_manager.h"

#include <cmath>

#include "battle/difficulty/army_measure.h"
#include "battle/merge/merger.h"
#include "platform/core/static_reset.h"
#include "platform/core/world.h"

namespace Gameplay {

KELDRATH_STATIC_RESET(LastLifeSystemManager) { LastLifeSystemManager::Instance = nullptr; }

float LastLifeSystemManager::GetDamageModify() {
    LastLifeSystemManager* m = Instance.get();
    if (!m || !m->lastLife) return 1;
    m->CalculateTargetHealth();
    // Without health on the board the fraction is undefined: no factor then.
    const float fraction = m->maxHealth > 0 ? m->targetHealth / m->maxHealth : NAN;
    m->debugLastModify = std::isfinite(fraction) ? m->lastLife->GetDamageModify(fraction) : 1.0f;
    return m->debugLastModify;
}

void LastLifeSystemManager::CalculateMaxHealth() { maxHealth = army_measure::BoardHealth(); }

void LastLifeSystemManager::CalculateTargetHealth() { targetHealth = army_measure::BoardHealth(); }

void LastLifeSystemManager::Start() {
    Instance = this;
    if (!lastLife) lastLife = LastLifeSystemObject::Load();
    StartCoroutine(WaitForBoard());
}

platform::Routine LastLifeSystemManager::WaitForBoard() {
    while (!Keldrath_Game::Merger::Instance) co_await platform::NextFrame();
    CalculateMaxHealth();
}

void LastLifeSystemManager::DamageDeathEvents() { CalculateTargetHealth(); }

void LastLifeSystemManager::Unsubscribe() {}

void LastLifeSystemManager::OnDestroy() {
    Unsubscribe();
    if (Instance.get() == this) Instance = nullptr;
}

}  // namespace Gameplay
