// The hub's hero viewer: shown over the lobby from the heroes page.
#include <utility>

#include "framework/level_end/ui_manager.h"
#include "lobby/heroes/hero_data.h"
#include "lobby/heroes/lobby_hero_viewer.h"
#include "lobby/lobby_ui_manager.h"
#include "lobby/ui/lobby_ui_window.h"
#include "platform/core/game_object.h"
#include "lobby/ui/ui_bottom_panel.h"
#include "platform/core/world.h"

namespace Lobby {

HeroesView::Lobby_HeroViewer* Lobby_UIManager::HeroOpener() const noexcept {
    return HeroesView::Lobby_HeroViewer::Instance.get();
}

void Lobby_UIManager::OpenHeroView(std::shared_ptr<Heroes::HeroData> hero, Lobby_UIWindow* window,
                                   std::function<void()> afterHide) {
    HeroesView::Lobby_HeroViewer* viewer = HeroOpener();
    // Both are checked before the lobby is touched, so a refused call leaves the windows, buttons
    // and bottom panel as they were and never runs afterHide.
    if (!viewer || !hero) {
        world().log().Warning("Lobby: the hero viewer is not loaded yet");
        return;
    }
    OpenOverlay(window);
    viewer->Show(std::move(hero));
    SetButtons(false);
    // The viewer's stage takes the screen: the lobby's screens are drawn over any camera.
    DisableUI(false);
    if (auto* panel = Keldrath_Game::UI::UIBottomPanel::Instance.get()) panel->MoveDownPanel();
    // Runs when the viewer raises OnHide and reverses the steps taken here: DisableUI and the
    // counter pluses get the opposite argument, and the buttons come back. The callback is moved
    // into the handler because it must outlive this call; it may be empty, so it is tested first.
    viewer->OnHide.Add(this, [this, after = std::move(afterHide)] {
        DisableUI(true);
        OpenButtons();
        if (after) after();
        // Read when the viewer hides, not when it opens, so it is the window recorded at that
        // moment.
        if (Lobby_UIWindow* last = lastOpenedWindow.get()) last->gameObject().SetActive(true);
        if (auto* ui = Template::Managers::UIManager::Instance.get()) ui->HideCounterPluses(true);
    });
    OnOpenAnyWindow.Raise();
    if (auto* ui = Template::Managers::UIManager::Instance.get()) ui->HideCounterPluses(false);
}

}  // namespace Lobby
