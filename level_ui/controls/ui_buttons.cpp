/*
 * Moves a level from the merge phase into the fight and passes button presses on to the objects
 * that do the work. StartGame closes the board, sets up the armies, switches the game stage and
 * the camera, drops the lobby scenes and reports the start, while the level's own stage follows
 * one frame later. The selection, save and ability methods look up their target at each press and
 * do nothing when it is absent.
 */
#include "level_ui/controls/ui_buttons.h"

#include <string>

#include "battle/bastion/bastion.h"
#include "battle/projectiles/bullet_selector.h"
#include "battle/merge/merger.h"
#include "battle/merge/save_load.h"
#include "framework/audio/audio_manager.h"
#include "framework/camera/camera_follow.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "framework/level_end/ui_manager.h"
#include "platform/core/scene_manager.h"
#include "platform/core/static_reset.h"
#include "platform/core/world.h"

namespace Keldrath_Game::UI {

using Template::Managers::GameManager;
using Template::Managers::LevelManager;

KELDRATH_STATIC_RESET(UIButtons) { UIButtons::MakeAbilityRole = nullptr; }

void UIButtons::Start() {
    if (MakeAbilityRole && !ability_) ability_ = MakeAbilityRole(*this);
}

// The role's listeners sit on the level and on persistent records: they go
// with the controls.
void UIButtons::OnDestroy() { ability_.reset(); }

void UIButtons::UseAbility() {
    if (ability_) ability_->UseAbility();
}

void UIButtons::PrepareAbility() {
    if (ability_) ability_->PrepareAbility();
}

void UIButtons::DisableMerger() {
    Merger* board = Merger::Instance.get();
    if (!board) return;
    board->HideTutorial();
    board->SetEnabled(false);
}

void UIButtons::StartGame() {
    if (started_) return;
    // Set before any work, so a press that arrives during the steps below is already ignored.
    started_ = true;
    DisableMerger();
    if (LevelManager* level = GameManager::CurrentLevel.get()) level->InitMans();
    if (GameManager* gm = GameManager::Instance.get()) gm->GameStateChange(Template::Managers::GameStage::Game);
    if (auto* camera = Template::CameraFollow::Instance.get())
        camera->SetMode(Template::CameraFollow::CameraMode::PlayerGlobalView, false);
    // Both checks are needed: the link tells whether the lobby is loaded at all, and IsLoaded
    // skips those of its scenes that are not up.
    if (auto& loaded = Template::Managers::UIManager::Links.lobbyLoaded; loaded && loaded()) {
        platform::SceneManager& scenes = world().scenes();
        for (const char* name : kLobbyScenes)
            if (scenes.IsLoaded(name)) (void)scenes.UnloadSceneAsync(name);
    }
    if (audioManager* audio = audioManager::Instance.get()) audio->FadeMusic();
    StartCoroutine(LevelStageNextFrame());
    if (GameManager* gm = GameManager::Instance.get()) gm->ThrowLevelStart();
}

void UIButtons::ChangeSelection(int bullet) {
    LevelManager* level = GameManager::CurrentLevel.get();
    auto* player = level ? Gameplay::Bastion::Of(level->Player()) : nullptr;
    auto* selector = player ? player->gameObject().GetComponent<BulletSelector>() : nullptr;
    if (!selector) return;
    auto* camera = Template::CameraFollow::Instance.get();
    // Decides the sound only. Picking 0, or picking 1 outside the player's turn, is silent, but
    // SetBullet below still changes the selector.
    if (camera && camera->GetMode() == Template::CameraFollow::CameraMode::Player && bullet == 1 &&
        level->turn == LevelManager::Turn::Player)
        audioManager::PlayFxAudioStatic(audioManager::FxType::cannonChange);
    selector->SetBullet(bullet);
}

void UIButtons::SaveUnits() {
    if (auto* save = SaveLoad::Instance.get()) save->Save();
}

void UIButtons::SaveUnitsBoss() {
    if (auto* save = SaveLoad::Instance.get()) save->SaveDisabled();
}

// Code that runs in the frame of the press still sees the level's earlier stage, although the game
// manager has already changed its own.
platform::Routine UIButtons::LevelStageNextFrame() {
    co_await platform::NextFrame();
    if (LevelManager* level = GameManager::CurrentLevel.get()) level->gameStage = LevelManager::GameStage::Game;
}

}  // namespace Keldrath_Game::UI
