/*
 * Two small guards for buttons: one blocks a button on each update while a unit is selected on the
 * merge board, the other hides a set of buttons once, at Awake, until enough levels are completed.
 */
#include "level_ui/controls/ui_start_button_disabler.h"

#include "battle/merge/merger.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"

namespace Keldrath_Game::UI {

using Template::Managers::GameManager;

void UIStartButtonDisabler::AfterStart() {
    if (auto* gm = GameManager::Instance.get(); gm && !updateListener_)
        updateListener_ = gm->OnUpdate.Add(this, &UIStartButtonDisabler::UpdateObject);
}

void UIStartButtonDisabler::UpdateObject() {
    if (!enabled() || !gameObject().activeInHierarchy()) return;
    auto* start = button.get();
    if (!start) return;
    const Merger* board = Merger::Instance.get();
    // Without a board nothing can be selected, so the button stays free.
    const bool free = !board || !board->SelectedUnit();
    // Set only on a change, since this runs on every update.
    if (start->interactable() != free) start->SetInteractable(free);
}

void UIStartButtonDisabler::OnDestroy() {
    if (auto* gm = GameManager::Instance.get(); gm && updateListener_) gm->OnUpdate.Remove(updateListener_);
    updateListener_ = 0;
}

void UIStartDisableButtons::Awake() {
    auto* saves = saveData ? saveData : Template::Scriptable::GameDataObject::GetData()->main.saves.get();
    // The limit itself still hides: with minLevel 3, three completed levels hide the buttons and
    // four leave them as they are. Without saves nothing is hidden.
    if (!saves || saves->GetInt(Prefs::CompletedLevels) > minLevel) return;
    for (auto& b : buttons)
        if (b) b->SetActive(false);
}

}  // namespace Keldrath_Game::UI
