#include "weapons/bomb/bomb_adder.h"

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
    time += 1.0f / static_cast<float>(stepsCount);
    if (time >= 1) AddShot();
}

void BombAdder::AddShot() {
    if (time >= 1 && BombsCount == 0) BombsCount = 1;
}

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
