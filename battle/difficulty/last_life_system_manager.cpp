/*
 * Supplies a damage factor that depends on how much of the board's health is left. maxHealth is
 * measured again when units are merged or bought, targetHealth when a watched unit is hurt or dies
 * and on calls of GetDamageModify; both come from the same BoardHealth sum. Start waits for the
 * merge board before subscribing to it, and single units are watched once the player's side has
 * found its archers. OnDestroy removes the subscriptions.
 */
#include "battle/difficulty/last_life_system_manager.h"

#include <cmath>

#include "battle/difficulty/army_measure.h"
#include "battle/bastion/bastion.h"
#include "battle/bastion/bastion_mans.h"
#include "battle/merge/merger.h"
#include "battle/units/arrowman_data.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "platform/core/static_reset.h"
#include "platform/core/world.h"

namespace Gameplay {

KELDRATH_STATIC_RESET(LastLifeSystemManager) { LastLifeSystemManager::Instance = nullptr; }

float LastLifeSystemManager::GetDamageModify() {
    LastLifeSystemManager* m = Instance.get();
    if (!m || !m->lastLife) return 1;
    // Measured afresh, so the factor does not depend on whether a damage event has already been
    // handled.
    m->CalculateTargetHealth();
    // Without health on the board the fraction is undefined: no factor then.
    const float fraction = m->maxHealth > 0 ? m->targetHealth / m->maxHealth : NAN;
    // With 200 as the maximum and 50 left, the asset is asked for the factor at 0.25.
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

// Looks once a frame, since the board may appear after this component has started; nothing is
// subscribed until then.
platform::Routine LastLifeSystemManager::WaitForBoard() {
    while (!Keldrath_Game::Merger::Instance) co_await platform::NextFrame();
    Keldrath_Game::Merger* board = Keldrath_Game::Merger::Instance.get();
    // Kept so that Unsubscribe removes the listeners from this same board, whatever
    // Merger::Instance refers to by then.
    board_ = board;
    loadListener_ = board->OnLoadUnits.Add([this] { OnUnitsLoaded(); });
    mergeListener_ = board->OnMerge.Add([this] { CalculateMaxHealth(); });
    buyListener_ = board->OnByUnit.Add([this] { CalculateMaxHealth(); });
    // If the level, the player's bastion or its mans is missing, no unit is watched;
    // GetDamageModify still works, as it measures for itself.
    if (auto* level = Template::Managers::GameManager::CurrentLevel.get())
        if (auto* player = Keldrath_Game::Gameplay::Bastion::Of(level->Player()))
            if (auto* mans = player->GetMans()) {
                playerMans_ = mans;
                findMansListener_ = mans->OnFindMans.Add([this] { DamageDeathEvents(); });
            }
    // Units placed before the listeners were added are counted here.
    CalculateMaxHealth();
}

void LastLifeSystemManager::DamageDeathEvents() {
    auto* board = Keldrath_Game::Merger::Instance.get();
    if (!board) return;
    for (const auto& unit : board->unitPoses) {
        Keldrath_Game::Gameplay::ArrowmanData* data = unit.get();
        if (!data) continue;
        // Naming this object as the owner lets RemoveOwner drop the listeners later without
        // keeping an id for each unit.
        data->OnDamage.Add(this, [this] { CalculateTargetHealth(); });
        data->OnDeath.Add(this, [this] { CalculateTargetHealth(); });
        // The board's slots can change during play, so the units listened to are remembered here
        // instead of being read from the board again.
        watched_.emplace_back(data);
    }
    CalculateTargetHealth();
}

void LastLifeSystemManager::Unsubscribe() {
    if (auto* board = board_.get()) {
        board->OnLoadUnits.Remove(loadListener_);
        board->OnMerge.Remove(mergeListener_);
        board->OnByUnit.Remove(buyListener_);
    }
    if (auto* mans = playerMans_.get()) mans->OnFindMans.Remove(findMansListener_);
    // A unit may be gone by now, so each reference is tested before its events are touched.
    for (const auto& unit : watched_)
        if (auto* data = unit.get()) {
            data->OnDamage.RemoveOwner(this);
            data->OnDeath.RemoveOwner(this);
        }
    watched_.clear();
}

void LastLifeSystemManager::OnDestroy() {
    Unsubscribe();
    if (Instance.get() == this) Instance = nullptr;
}

}  // namespace Gameplay
