/*
 * Pays the level once, before Init gets the chance to choose, then shows either the roulette or
 * the next button.
 */
#include "level_ui/level_end/ui_roulette_chance.h"

#include "framework/level_end/ui_manager.h"
#include "platform/core/game_object.h"

namespace Keldrath_Game::UI {

void UIRouletteChance::Start() {
    if (calculated_) return;
    calculated_ = true;
    if (auto* ui = Template::Managers::UIManager::Instance.get()) ui->OnNextButtonCalculations();
    Init(chance, kScriptName);
}

void UIRouletteChance::OnActive(bool state) {
    if (roulett) roulett->SetActive(state);
    if (next) next->SetActive(!state);
    // Only the plain outcome draws the coins here; with the roulette, UIRouletteLogic draws them
    // after the player's choice.
    if (!state && next)
        if (auto* ui = Template::Managers::UIManager::Instance.get()) ui->DrawCoins();
}

}  // namespace Keldrath_Game::UI
