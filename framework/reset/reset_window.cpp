/*
 * Holds the battle input for as long as the reset window is up, then hands the player over to the
 * chest window. Update renews the lock in each frame that has a current level, and ShowChests
 * swaps the windows without giving the input back.
 */
#include "framework/reset/reset_window.h"

#include "framework/flow/battle_input_hold.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "framework/popups/window_animations.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/core/game_object.h"
#include "platform/core/static_reset.h"
#include "platform/core/transform.h"

namespace Keldrath_Game::UI {

KELDRATH_STATIC_RESET(ResetWindow) {
    ResetWindow::OnResetChestsShown.Clear();
}

namespace {

Template::Scriptable::AbstractSavesDataObject* Saves() {
    auto& data = Template::Managers::GameManager::GameData;
    return data ? data->main.saves.get() : nullptr;
}

}  // namespace

void ResetWindow::Awake() {
    if (holder) {
        holder->transform().SetParent(nullptr);
        holder->transform().SetLocalScale(platform::Vector3::One());
    }
    // With this mark set, ResetCheck sees the compensation as pending and IsClearDue answers
    // false.
    if (auto* saves = Saves()) (void)saves->SetPref(Prefs::HaveResetReward, PrefValue(true));
}

void ResetWindow::LockPlayer() {
    if (Template::Managers::GameManager::CurrentLevel)
        Template::Managers::BattleInputHold::Lock(*this);
}

void ResetWindow::Update() {
    LockPlayer();
}

void ResetWindow::ShowChests() {
    if (chestWindow) {
        // Raised before the window is activated, so listeners have acted by the time it turns on.
        OnResetChestsShown.Raise(*chestWindow);
        chestWindow->SetActive(true);
    }
    if (resetWindow) resetWindow->HideWindow(false);
    // IsClearDue needs a level above 0, so the old counter stops counting here.
    if (auto* saves = Saves()) (void)saves->SetPref(Prefs::Level, PrefValue(0));
    LockPlayer();
    // Set without the stage event: nothing of the level is to react.
    Template::Managers::GameManager::GameStage = Template::Managers::GameStage::EndWait;
}

}  // namespace Keldrath_Game::UI
