#include "level_ui/level_end/ui_roulette_chance.h"

#include "framework/level_end/ui_manager.h"
#include "platform/core/game_object.h"

namespace Keldrath_Game::UI {

void UIRouletteChance::Start() {
    if (calculated_) return;
    calculated_ = true;
    if (auto* ui = Template::Managers::UIManager::Instance.get()) ui->OnNextButtonCalculations();
    // The spin itself comes with the roulette; until then the next button shows at once.
    ShowNextButton();
}

void UIRouletteChance::ShowNextButton() {
    if (nextButton) nextButton->SetActive(true);
    if (auto* ui = Template::Managers::UIManager::Instance.get()) ui->DrawCoins();
}

}  // namespace Keldrath_Game::UI
