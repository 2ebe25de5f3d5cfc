/*
 * Runs a group's arrival at a turn change: the kill event leads to JoinTurnChange, then
 * OnChangeTurn plays the animations, starts the walk and holds the enemy. The hold is filed under
 * `holdKey_`, and both the delayed call and OnDestroy release it. Once `init` is set, SelfDestroy
 * does nothing.
 */
#include "battle/reinforce/ukrainian_reinforce.h"

#include "battle/bastion/bastion.h"
#include "battle/units/arrowman.h"
#include "platform/animation/animation.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace Reinforce {

void UkrainianReinforce::Awake() {
    GetUnits();
    AddKillEvent();
}

void UkrainianReinforce::UpdateKilled() {
    if (!CheckAllDead()) JoinTurnChange();
}

void UkrainianReinforce::OnChangeTurn() {
    LeaveTurnChange();
    init = true;
    for (const auto& a : animations)
        if (a) a->Play();
    MoveUnits(moveTime, true);
    Keldrath_Game::Gameplay::Bastion* enemy = Keldrath_Game::Gameplay::Bastion::EnemySide();
    if (!enemy) return;
    enemy->Hold(holdKey_.get());
    held_ = enemy;
    platform::DelayOptions options;
    options.realTime = true;
    // The call captures the bastion and a share of the key, not `this`, so it stays valid if this
    // component is gone by then.
    world().Delay(
        moveTime,
        [enemy = held_, key = holdKey_] {
            if (enemy) enemy->Release(key.get());
        },
        options);
}

void UkrainianReinforce::SelfDestroy() {
    if (init) return;
    for (const auto& man : mans)
        if (man) man->gameObject().SetActive(false);
    world().Destroy(this);
}

void UkrainianReinforce::OnDestroy() {
    // Gone for good: no death or turn change reaches it again, and the walk's hold ends.
    KillBaseReinforce::OnDestroy();
    if (auto* enemy = held_.get()) enemy->Release(holdKey_.get());
}

bool UkrainianReinforce::HandleMessage(std::string_view name) {
    if (name != "SelfDestroy") return false;
    SelfDestroy();
    return true;
}

}  // namespace Reinforce
