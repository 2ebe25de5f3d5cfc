/*
 * Keeps the ability's charge and the stock of bomb volleys. Init ties Add to the level's player
 * turns, while Awake publishes the stock through BattleHooks, whose removeBomb hook spends a
 * volley and empties the charge. Raising OnUsedChange tells listeners whether the present charge
 * has been used.
 */
#include "weapons/bomb/bomb_adder.h"

#include <algorithm>
#include <cmath>

#include "battle/bastion/battle_hooks.h"

#include "framework/camera/camera_follow.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "platform/core/static_reset.h"

namespace Keldrath_Game::Bomb {

KELDRATH_STATIC_RESET(BombAdder) {
    BombAdder::Instance = nullptr;
    BombAdder::BombsCount = 0;
}

void BombAdder::Init() {
    BombsCount = 1;
    auto* level = Template::Managers::GameManager::CurrentLevel.get();
    // A repeated call in the same level resets the stock but keeps the one listener; a second one
    // would charge two steps a turn.
    if (!level || (turnListener_ && turnLevel_.get() == level)) return;
    if (auto* old = turnLevel_.get()) old->OnPlayerTurn.Remove(turnListener_);
    platform::Ref<BombAdder> self(this);
    turnLevel_ = level;
    turnListener_ = level->OnPlayerTurn.Add([self] {
        if (self) self->Add();
    });
}

void BombAdder::Awake() {
    Instance = this;
    platform::Ref<BombAdder> self(this);
    Gameplay::BattleHooks::removeBomb = [self] {
        if (self) self->RemoveBullet();
    };
    Gameplay::BattleHooks::bombsCount = [] { return BombsCount; };
}

void BombAdder::OnDestroy() {
    if (auto* level = turnLevel_.get(); level && turnListener_) level->OnPlayerTurn.Remove(turnListener_);
}

void BombAdder::Add() {
    if (Template::Managers::GameManager::GameStage != Template::Managers::GameStage::Game) return;
    if (auto* camera = Template::CameraFollow::Instance.get();
        camera && camera->cameraMode == Template::CameraFollow::CameraMode::Merge)
        return;
    // Whole steps: summing 1/n in floats falls short of 1 for some n (12, 19,
    // 23), which would cost the player one more turn than the weapon says.
    const int steps = std::max(stepsCount, 1);
    // With 3 steps, a time of 1/3 gives done = 1 and moves to 2/3, then to 1. Further turns go on
    // to 4/3.
    const long done = std::lround(time * static_cast<float>(steps));
    time = static_cast<float>(done + 1) / static_cast<float>(steps);
    if (time >= 1) AddShot();
}

void BombAdder::AddShot() {
    // Tops up an empty stock only, so turns spent at full charge don't pile up volleys.
    if (time >= 1 && BombsCount == 0) BombsCount = 1;
}

void BombAdder::Fill() { time = std::max(time, 1.0f); }

// Unlike AddShot, this adds to whatever is in stock, so 1 becomes 2.
void BombAdder::AddBullet() {
    time = 1;
    ++BombsCount;
}

void BombAdder::RemoveBullet() {
    time = 0;
    --BombsCount;
}

void BombAdder::SetUsed(bool state) {
    used = state;
    OnUsedChange.Raise(state);
}

}  // namespace Keldrath_Game::Bomb
