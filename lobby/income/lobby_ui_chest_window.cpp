/*
 * Shows the chest's content on two bars while the window is open and lets the player take it. Show
 * starts a coroutine that redraws from the manager's figures each frame until the window is no
 * longer showed, with refreshing_ keeping a second one from starting beside it. GrabCoins launches
 * the coin and gem bursts, tells the manager to pay out and redraws at once.
 */
#include "lobby/income/lobby_ui_chest_window.h"

#include <algorithm>

#include "framework/popups/window_animations.h"
#include "level_ui/counters/ui_gems_display.h"
#include "level_ui/counters/ui_money_display.h"
#include "lobby/income/lobby_coins_manager.h"
#include "lobby/ui/lobby_ui_reward_coins_drawer.h"
#include "platform/core/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace Lobby {

void Lobby_UIChestWindow::Bar::UpdateBar(float fraction, const std::string& caption) const {
    if (text) text->SetText(caption);
    if (bar && value) {
        // NaN is the one value unequal to itself. A bar 200 wide at 0.25 gets a fill 50 wide.
        const float f = fraction == fraction ? fraction : 0.0f;  // a NaN fraction shows empty
        value->SetSizeDelta({bar->sizeDelta().x * f, value->sizeDelta().y});
    }
}

void Lobby_UIChestWindow::Bar::SpawnParticle(int count, ::UI::IUICounterDisplay* display) const {
    Lobby_UIRewardCoinsDrawer* drawer = rewardDrawer.get();
    if (!drawer) return;
    // Target and start point are set before spawning, on each burst, so the coins leave from the
    // drawer's present position.
    drawer->SetTarget(display);
    drawer->SetSpawnPoint(drawer->transform().position());
    (void)drawer->SpawnCoins(count, false);
}

bool Lobby_UIChestWindow::Show() {
    // The base window's Show runs first, as the loop ends at once when it finds the window not
    // showed.
    if (Lobby_UIWindow::Show() && !refreshing_) StartCoroutine(UpdateLoop());
    return true;
}

void Lobby_UIChestWindow::UpdateVisuals() {
    Lobby_CoinsManager* chest = coinsManager.get();
    if (!chest) return;
    goldBar.UpdateBar(chest->FullCoinsPercent(),
                      std::to_string(chest->CalculatedCoins()) + "/" + std::to_string(chest->MaxMoney()));
    gemsBar.UpdateBar(chest->FullGemsPercent(),
                      std::to_string(chest->CalculatedGems()) + "/" + std::to_string(chest->MaxGems()));
    // One kind is enough to take; an empty chest leaves the button dead.
    if (button) button->SetInteractable(chest->CalculatedCoins() > 0 || chest->CalculatedGems() > 0);
}

platform::Routine Lobby_UIChestWindow::UpdateLoop() {
    refreshing_ = true;
    while (true) {
        const Keldrath_Game::WindowAnimations* window = Window();
        if (!window || !window->isShowed) break;
        UpdateVisuals();
        // Waiting a frame on each pass hands control back; the window's state is then read afresh,
        // so closing it ends the loop.
        co_await platform::NextFrame();
    }
    // Cleared on the normal way out; OnDisable clears it when the window is disabled before the
    // loop gets here.
    refreshing_ = false;
}

void Lobby_UIChestWindow::GrabCoins() {
    Lobby_CoinsManager* chest = coinsManager.get();
    if (!chest) return;
    // The bursts go before the grant, so the counters count up from the old balances.
    if (chest->CalculatedCoins() > 0) goldBar.SpawnParticle(chest->CalculatedCoins(), ::UI::UIMoneyDisplay::Instance.get());
    if (chest->CalculatedGems() > 0) gemsBar.SpawnParticle(chest->CalculatedGems(), ::UI::UIGemsDisplay::Instance.get());
    chest->GrabCoins();
    // The manager has reset the content by now, so the bars fall to zero and the button locks
    // without waiting for the next frame.
    UpdateVisuals();
}

}  // namespace Lobby
