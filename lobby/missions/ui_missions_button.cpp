/*
 * Asks anew on each update whether the missions button may show and switches its object only when
 * the answer differs from its present state. The answer is built from the mission set, the game
 * stage, the lobby's tab, the hero viewer and the held windows, so no event has to be followed.
 */
#include "lobby/missions/ui_missions_button.h"

#include "framework/flow/game_manager.h"
#include "framework/popups/window_animations.h"
#include "lobby/heroes/lobby_hero_viewer.h"
#include "lobby/missions/daily_missions.h"
#include "lobby/ui/ui_bottom_panel.h"
#include "platform/core/game_object.h"

namespace Keldrath_Game::UI {

bool UIMissionsButton::ShouldShow() const {
    const DailyMissions* m = missions.get();
    if (!m || !m->hasSet || m->quests.quests.empty()) return false;
    using Template::Managers::GameStage;
    const GameStage stage = Template::Managers::GameManager::GameStage;
    if (stage != GameStage::Lobby && stage != GameStage::StartWait) return false;
    // StartWait skips the tab test. In the lobby, a missing bar or a negative tab index does not
    // hide the button.
    if (stage == GameStage::Lobby)
        if (const UIBottomPanel* bar = UIBottomPanel::Instance.get();
            bar && bar->ActiveTabIndex() >= 0 && bar->ActiveTabIndex() != UIBottomPanel::BATTLE_INDEX)
            return false;
    // The hero viewer takes the whole screen over the battle tab.
    if (const auto* viewer = HeroesView::Lobby_HeroViewer::Instance.get(); viewer && viewer->IsHeroViewActive())
        return false;
    return WindowAnimations::HeldCount() == 0;
}

void UIMissionsButton::Update() {
    if (!button) return;
    const bool show = ShouldShow();
    if (button->activeSelf() != show) button->SetActive(show);
}

}  // namespace Keldrath_Game::UI
