/*
 * Drives the panel by listening to the player's archers, the mode manager, the mover and the game
 * stage. StartObject looks these up, subscribes and hides both holders; from then on the events
 * flip the holders or lockButtons and end in UpdateAllButtons, which works out afresh which
 * buttons may be pressed. Button presses go the other way, to the mode manager, which does the
 * moving and turn passing. OnDestroy takes the subscriptions back from the same objects, kept in
 * refs.
 */
#include "level_ui/controls/ui_elephants_control.h"

#include "battle/bastion/bastion.h"
#include "battle/bastion/bastion_mans.h"
#include "battle/bastion/bastion_mover.h"
#include "battle/bastion/elephant_mode_manager.h"
#include "battle/bastion/player_bastion.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "platform/core/game_object.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/image_fade.h"

namespace Keldrath_Game::UI {

using Gameplay::Bastion;
using Gameplay::Player_Bastion;
using Template::Managers::ElephantModeManager;
using Template::Managers::GameManager;
using Template::Managers::LevelManager;

namespace {
constexpr float kIconFadeTime = 0.2f;
constexpr float kDimAlpha = 0.5f;
}  // namespace

void UIElephantsControl::StartObject() {
    LevelManager* level = GameManager::CurrentLevel.get();
    level_ = level;
    // A manager that is already assigned wins; otherwise it is taken from the level's own object.
    if (level && !modeManager) modeManager = level->GetComponent<ElephantModeManager>();
    gameObject().SetActive(true);
    // Both calls run UpdateAllButtons, so level_ and modeManager must be set before them.
    SetButtonsState(false);
    SetControlsState(false);
    if (Bastion* player = level ? Bastion::Of(level->Player()) : nullptr) {
        if (auto* mans = player->GetMans()) {
            // Remembered so that OnDestroy unsubscribes from this very object, without asking the
            // level again.
            mans_ = mans;
            mans->OnFindMans.Add(this, [this] { SetButtonsState(true); });
            mans->OnStartAim.Add(this, &UIElephantsControl::LockButtons);
            mans->OnShootEnd.Add(this, &UIElephantsControl::UnLockButtons);
        }
    }
    if (ElephantModeManager* mode = modeManager.get()) {
        mode->SetButtonsState.Add(this, &UIElephantsControl::SetButtonsState);
        mode->SetControlsState.Add(this, &UIElephantsControl::SetControlsState);
        mode->UpdateState.Add(this, &UIElephantsControl::UpdateAllButtons);
        if (BastionMover* mover = mode->PlayerBastionMover()) {
            mover_ = mover;
            mover->OnMoveEnd.Add(this, &UIElephantsControl::ElephantMoveEnd);
        }
    }
    // Out of the fight nothing here may be pressed: ending the turn at the
    // level's end would hand the enemy a turn behind the end screen.
    GameManager::OnChangeGameState.Add(this, [this](Template::Managers::GameStage stage) {
        // Coming back to the Game stage does not show the holders again; that takes a later
        // SetButtonsState or SetControlsState.
        if (stage != Template::Managers::GameStage::Game) {
            if (auto* holder = buttonsHolder.get()) holder->SetActive(false);
            if (auto* holder = elephantsControlsHolder.get()) holder->SetActive(false);
        }
        UpdateAllButtons();
    });
    UpdateAllButtons();
}

// The stage event is static and outlives the panel, so its listener must go. The other sources may
// already be gone, hence the check on each ref.
void UIElephantsControl::OnDestroy() {
    GameManager::OnChangeGameState.RemoveOwner(this);
    if (auto* mans = mans_.get()) {
        mans->OnFindMans.RemoveOwner(this);
        mans->OnStartAim.RemoveOwner(this);
        mans->OnShootEnd.RemoveOwner(this);
    }
    if (auto* mode = modeManager.get()) {
        mode->SetButtonsState.RemoveOwner(this);
        mode->SetControlsState.RemoveOwner(this);
        mode->UpdateState.RemoveOwner(this);
    }
    if (auto* mover = mover_.get()) mover->OnMoveEnd.RemoveOwner(this);
    // A fade still running would go on working on the icon after the panel has gone.
    for (platform::Image* icon : {nextTurnIcon.get(), elephantTurnIcon.get()})
        if (icon) platform::Tween::Kill(icon);
}

// Swaps the main buttons for the step controls, unless the mount has already moved. Elephant mode
// is switched on before the forward and back buttons are worked out.
void UIElephantsControl::ElephantButton() {
    ElephantModeManager* mode = modeManager.get();
    if (!mode || mode->IsElephantMoved()) return;
    if (auto* holder = buttonsHolder.get()) holder->SetActive(false);
    if (auto* holder = elephantsControlsHolder.get()) holder->SetActive(true);
    mode->SetElephantMode(true);
    UpdateMoveButtonsStates();
}

// The mover is asked from the manager at each press; without a manager or mover the press does
// nothing.
void UIElephantsControl::MoveElephantForward() {
    ElephantModeManager* mode = modeManager.get();
    if (BastionMover* mover = mode ? mode->PlayerBastionMover() : nullptr) mode->MoveForward(*mover);
}

void UIElephantsControl::MoveElephantBackward() {
    ElephantModeManager* mode = modeManager.get();
    if (BastionMover* mover = mode ? mode->PlayerBastionMover() : nullptr) mode->MoveBackward(*mover);
}

void UIElephantsControl::CloseControlsButton() {
    if (auto* mode = modeManager.get()) mode->DontMove();
}

void UIElephantsControl::NextTurnButton() {
    if (auto* mode = modeManager.get()) mode->NextTurnManual();
}

void UIElephantsControl::UpdateMoveButtonsStates() {
    BastionMover* mover = modeManager ? modeManager->PlayerBastionMover() : nullptr;
    // No mover counts as unable to move, so both buttons go dead.
    if (auto* b = moveForwardButton.get()) b->SetInteractable(mover && mover->IsCanMoveForward());
    if (auto* b = moveBackwardButton.get()) b->SetInteractable(mover && mover->IsCanMoveBackward());
}

// Only ever shows the main buttons, never hides them; with enemyTurns at 0 nothing changes.
void UIElephantsControl::UpdateButtons() {
    if (LevelManager* level = level_.get(); level && level->enemyTurns > 0) SetButtonsState(true);
}

void UIElephantsControl::UpdateAllButtons() {
    const ElephantModeManager* mode = modeManager.get();
    const LevelManager* level = level_.get();
    const bool turn = PlayersTurn();
    // A step needs the player's turn, an unmoved mount, enemyTurns above 0 and no aiming. On a
    // player's turn with enemyTurns 1 and no shot yet, step is true and pass false: the elephant
    // icon fades to 1.0, the next-turn icon to 0.5.
    const bool step = mode && !mode->IsElephantMoved() && turn && level && level->enemyTurns > 0 && !lockButtons;
    const Player_Bastion* player = Player();
    // Ending the turn waits for the shot and ignores lockButtons.
    const bool pass = turn && player && player->IsShooted();
    if (auto* b = elephantButton.get()) b->SetInteractable(step);
    if (auto* b = nextTurnButton.get()) b->SetInteractable(pass);
    FadeIcon(elephantTurnIcon.get(), step);
    FadeIcon(nextTurnIcon.get(), pass);
}

void UIElephantsControl::SetButtonsState(bool state) {
    if (auto* holder = buttonsHolder.get()) holder->SetActive(state);
    UpdateAllButtons();
}

void UIElephantsControl::SetControlsState(bool state) {
    if (auto* holder = elephantsControlsHolder.get()) holder->SetActive(state);
    UpdateAllButtons();
}

// Holds from the start of aiming until the shooting ends, which blocks the mount's step but not
// the end of the turn.
void UIElephantsControl::LockButtons() {
    lockButtons = true;
    UpdateAllButtons();
}

void UIElephantsControl::UnLockButtons() {
    lockButtons = false;
    UpdateAllButtons();
}

void UIElephantsControl::ElephantMoveEnd() {
    if (auto* mode = modeManager.get()) mode->SetElephantMode(false);
    UpdateAllButtons();
}

bool UIElephantsControl::PlayersTurn() const {
    const LevelManager* level = level_.get();
    return level && level->turn == LevelManager::Turn::Player &&
           GameManager::GameStage == Template::Managers::GameStage::Game;
}

// Null without a level, or when the level's player is another kind of bastion; the turn then
// cannot be ended from the panel.
Player_Bastion* UIElephantsControl::Player() const {
    LevelManager* level = level_.get();
    return level ? dynamic_cast<Player_Bastion*>(Bastion::Of(level->Player())) : nullptr;
}

void UIElephantsControl::FadeIcon(platform::Image* icon, bool bright) {
    if (!icon) return;
    // UpdateAllButtons comes here on many events, so the previous fade is dropped first, or two
    // would fight over one image.
    platform::Tween::Kill(icon);
    platform::FadeImage(*icon, bright ? 1.0f : kDimAlpha, kIconFadeTime);
}

}  // namespace Keldrath_Game::UI
