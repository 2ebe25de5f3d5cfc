/*
 * Gives each side's mount its step and ties that step to the volley and the passing of the turn.
 * The enemy's step starts from its bastion's OnUpdateStarted: EnemyStep holds the bastion, the
 * mover's OnMoveEnd releases it, and isEnemyMoved then bars another step until the enemy's volley
 * ends and ResetTurn clears both flags. The player's choice comes in through MoveForward,
 * MoveBackward or DontMove. After each next-turn trigger, TurnCheck either passes a turn the
 * player has used up or brings the buttons back.
 */
#include "battle/bastion/elephant_mode_manager.h"

#include "battle/bastion/bastion_mans.h"
#include "battle/bastion/bastion_mover.h"
#include "battle/bastion/enemy_bastion.h"
#include "battle/bastion/player_bastion.h"
#include "framework/camera/camera_follow.h"
#include "framework/flow/level_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/tween/tween.h"

namespace Template::Managers {

using Keldrath_Game::Gameplay::Bastion;
using Keldrath_Game::Gameplay::Enemy_Bastion;
using Keldrath_Game::Gameplay::Player_Bastion;

void ElephantModeManager::Awake() {
    auto* level = GetComponent<LevelManager>();
    if (!level) return;
    level_ = level;
    if (Bastion* player = Bastion::Of(level->Player())) playerBastionMover = player->GetComponent<BastionMover>();
    nextTurnListener_ = level->OnNextTurnTriggered.Add([this] { TurnCheck(); });
    auto* enemy = dynamic_cast<Enemy_Bastion*>(Bastion::Of(level->Enemy()));
    // Without such an enemy the player's part still works; the enemy references stay empty, and
    // OnDestroy skips them.
    if (!enemy) return;
    enemy_ = enemy;
    enemyMover_ = enemy->GetComponent<BastionMover>();
    updateStartedListener_ = enemy->OnUpdateStarted.Add([this] { EnemyStep(); });
    if (auto* mans = enemy->GetMans()) {
        enemyMans_ = mans;
        shootEndListener_ = mans->OnShootEnd.Add([this] { ResetTurn(); });
    }
}

// The listeners capture a bare this, so they must come off their events before this object goes.
// The hold is released too, since the mover's end event can no longer do it for an enemy caught in
// mid-step.
void ElephantModeManager::OnDestroy() {
    if (auto* level = level_.get()) level->OnNextTurnTriggered.Remove(nextTurnListener_);
    if (auto* enemy = enemy_.get()) {
        enemy->OnUpdateStarted.Remove(updateStartedListener_);
        enemy->Release(holdKey_.get());
    }
    if (auto* mans = enemyMans_.get()) mans->OnShootEnd.Remove(shootEndListener_);
    if (auto* mover = enemyMover_.get()) mover->OnMoveEnd.Remove(moveEndListener_);
}

void ElephantModeManager::MoveForward(BastionMover& mover) {
    mover.MoveForward();
    AfterStep(mover, -mover.StepDistance());
}

void ElephantModeManager::MoveBackward(BastionMover& mover) {
    mover.MoveBackward();
    AfterStep(mover, mover.StepDistance());
}

void ElephantModeManager::AfterStep(BastionMover& mover, float distance) {
    SetControlsState.Raise(false);
    isElephantMoved = true;
    // A step back lets the player throw further; a step toward the enemy
    // keeps what earlier steps gave. The enemy's ranges follow its distance.
    if (auto* player = mover.GetComponent<Player_Bastion>())
        player->AddToThrowForce(distance > 0 ? distance : 0);
    else if (auto* enemy = mover.GetComponent<Enemy_Bastion>())
        enemy->AddToThrowForce(distance * 0.25f);
}

// Standing still uses up the turn's step just as a move does, and MoveDont still raises OnMoveEnd
// for those who wait on it.
void ElephantModeManager::DontMove() {
    SetControlsState.Raise(false);
    isElephantMoved = true;
    if (auto* mover = playerBastionMover.get()) mover->MoveDont();
}

void ElephantModeManager::NextTurnManual() {
    LevelManager* level = level_.get();
    if (!level || level->turn != LevelManager::Turn::Player) return;
    if (auto* camera = CameraFollow::Instance.get()) camera->SetMode(CameraFollow::CameraMode::EnemyArrow, false);
    level->ManualNextTurn();
    SetButtonsState.Raise(false);
    SetControlsState.Raise(false);
}

void ElephantModeManager::SetElephantMode(bool on) {
    auto* camera = CameraFollow::Instance.get();
    if (!camera) return;
    if (on) {
        Bastion* player = level_ ? Bastion::Of(level_->Player()) : nullptr;
        BastionMover* mover = playerBastionMover.get();
        // The view needs the bastion's position and the mover's midpoint; if either is absent the
        // camera stays as it was.
        if (!player || !mover) return;
        camera->MoveLocalOffcet(player->transform().position() + cameraOffset,
                                mover->Center() + platform::Vector3{0, 10, 0}, false, 1, true);
    } else {
        camera->MoveLocalOffcet({0, 0, 0}, {0, 0, 0}, true, 1, true);
        SetButtonsState.Raise(true);
    }
}

void ElephantModeManager::EnemyStep() {
    Enemy_Bastion* enemy = enemy_.get();
    BastionMover* mover = enemyMover_.get();
    if (isEnemyMoved || !enemy || !mover) return;
    enemy->Hold(holdKey_.get());
    // The previous turn's listener comes off first, or the handlers would pile up with each enemy
    // step. The new one is added before the move starts, so the end of the step can't be missed.
    mover->OnMoveEnd.Remove(moveEndListener_);
    moveEndListener_ = mover->OnMoveEnd.Add([this] { OnEnemyMoveEnd(); });
    // Blocked both ways, the drawn direction's fallback is taken unchecked.
    const bool forward = world().random().Range(0, 2) == 1 ? mover->IsCanMoveForward() : !mover->IsCanMoveBackward();
    // A draw of 1 goes forward if that way is open and back otherwise; any other draw goes back if
    // that way is open and forward otherwise.
    if (forward)
        MoveForward(*mover);
    else
        MoveBackward(*mover);
}

void ElephantModeManager::OnEnemyMoveEnd() {
    if (auto* enemy = enemy_.get()) enemy->Release(holdKey_.get());
    isEnemyMoved = true;
}

void ElephantModeManager::ResetTurn() {
    isElephantMoved = false;
    isEnemyMoved = false;
    // Raised after both flags are cleared, so listeners already see the state of the new round.
    UpdateState.Raise();
}

void ElephantModeManager::TurnCheck() {
    if (auto* camera = CameraFollow::Instance.get()) platform::Tween::Kill(camera);
    StartCoroutine(TurnCheckNextFrame());
}

platform::Routine ElephantModeManager::TurnCheckNextFrame() {
    // The turn and the flags are read one frame after the trigger, not in the middle of the event
    // that raised it.
    co_await platform::NextFrame();
    LevelManager* level = level_.get();
    auto* player = level ? dynamic_cast<Player_Bastion*>(Bastion::Of(level->Player())) : nullptr;
    // A player who has both stepped and shot has nothing left to do, so the turn passes without a
    // button press; in the other cases the buttons appear after the delay.
    if (level && level->turn == LevelManager::Turn::Player && isElephantMoved && player && player->IsShooted()) {
        NextTurnManual();
        co_return;
    }
    platform::DelayOptions options;
    // Real time keeps a slowed or stopped game clock from stretching the wait. The callback tests
    // its Ref because the manager may be gone by then.
    options.realTime = true;
    world().Delay(
        1,
        [self = platform::Ref<ElephantModeManager>(this)] {
            if (self) self->SetButtonsState.Raise(true);
        },
        options);
}

}  // namespace Template::Managers
