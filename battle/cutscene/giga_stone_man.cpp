/*
 * Runs the giant's entrance and then reacts to events. Init raises the walk layer and subscribes
 * to the group's aim and the player's turn; the entrance coroutine holds the enemy side and drops
 * the walk layer three seconds later. From then on each aim starts a throw. The NotShoot flag set
 * by Init is cleared by the entrance's end or the player's turn, whichever comes first.
 */
#include "battle/cutscene/giga_stone_man.h"

#include "battle/bastion/bastion.h"
#include "battle/bastion/bastion_mans.h"
#include "battle/cutscene/demo_fixer.h"
#include "framework/camera/camera_follow.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

using Template::CameraFollow;
using Template::Managers::GameManager;
using Template::Managers::LevelManager;

// Without an animator nothing happens at all: no subscription and no hold.
void GigaStoneMan::Init() {
    platform::Animator* a = animator.get();
    if (!a) return;
    a->SetBool("NotShoot", true);
    // A listener id of zero means not subscribed yet, so a repeated Init adds no second listener.
    // The group is remembered so that OnDestroy unsubscribes from this same object.
    if (auto* group = gameObject().GetComponentInParent<Keldrath_Game::Gameplay::BastionMans>(true); group && !aimListener_) {
        group_ = group;
        aimListener_ = group->OnStartAim.Add([this] { StartCoroutine(Throw()); });
    }
    if (auto* level = GameManager::CurrentLevel.get(); level && !turnListener_) {
        turnKeeper_ = level;
        turnListener_ = level->OnPlayerTurn.Add([this] {
            if (auto* anim = animator.get()) anim->SetBool("NotShoot", false);
        });
    }
    a->SetLayerWeight(kWalkLayer, 1);
    StartCoroutine(Entrance());
}

platform::Routine GigaStoneMan::Entrance() {
    co_await platform::NextFrame();
    if (auto* enemy = Keldrath_Game::Gameplay::Bastion::EnemySide()) {
        // The fixer holds under its own key and releases at its end; the other path uses this
        // giant's key.
        if (auto* fixer = demoFixer.get())
            fixer->HoldUntilEnd(enemy);
        else
            enemy->Hold(holdKey_.get());
    }
    co_await platform::WaitSeconds(3);
    if (auto* a = animator.get()) {
        a->SetLayerWeight(kWalkLayer, 0);
        a->SetBool("NotShoot", false);
        a->Play("Stone", kThrowLayer);
    }
}

// Waits out a disabled animator frame by frame, and ends without a throw if the animator is
// destroyed meanwhile.
platform::Routine GigaStoneMan::Throw() {
    while (animator && !animator->enabled()) co_await platform::NextFrame();
    if (auto* a = animator.get()) {
        a->Play("Stone", kThrowLayer, 0);
        a->SetInteger("WeaponID", 3);
    }
}

void GigaStoneMan::SetCamera() {
    auto* camera = CameraFollow::Instance.get();
    auto* level = GameManager::CurrentLevel.get();
    if (!camera || !level) return;
    // On any other turn the camera goes back to player mode and the giant is dropped as its
    // target.
    if (level->turn == LevelManager::Turn::Enemy) {
        camera->SetMode(CameraFollow::CameraMode::EnemyArrow, false);
        camera->SetTarget(&transform());
    } else {
        camera->SetMode(CameraFollow::CameraMode::Player, false);
        camera->SetTarget(nullptr);
    }
}

void GigaStoneMan::OnDestroy() {
    if (auto* group = group_.get()) group->OnStartAim.Remove(aimListener_);
    if (auto* level = turnKeeper_.get()) level->OnPlayerTurn.Remove(turnListener_);
    // Only the giant's own key is released, so a hold taken through the fixer stays until the
    // fixer ends it.
    if (auto* enemy = Keldrath_Game::Gameplay::Bastion::EnemySide()) enemy->Release(holdKey_.get());
}

bool GigaStoneMan::HandleMessage(std::string_view name) {
    if (name == "Init") Init();
    else if (name == "SetCamera") SetCamera();
    else return false;
    return true;
}
