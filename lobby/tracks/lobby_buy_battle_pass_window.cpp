/*
 * Sells the premium lane and gates the lobby object that leads to the pass. The window asks a
 * LobbyLinks hook for the price, sends the product to the store hook, and on success closes itself
 * and redraws the track. Ownership is only read here, through the saves, so the flag must be set
 * before the purchase callback for the redraw to unlock the lane.
 */
#include "lobby/tracks/lobby_buy_battle_pass_window.h"

#include "framework/flow/game_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "framework/save/prefs.h"
#include "lobby/lobby_links.h"
#include "lobby/tracks/lobby_ui_battle_pass_window.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/text.h"

namespace Lobby {

bool Lobby_BuyBattlePassWindow::Show() {
    if (Lobby_UIBattlePassWindow::IsPremiumOwned()) return false;
    if (_costText)
        if (const auto& price = LobbyLinks::Get().localPrice) price(*_costText, Lobby_UIBattlePassWindow::kPremiumProduct);
    return Lobby_UIWindow::Show();
}

void Lobby_BuyBattlePassWindow::OnPremiumBattlePassPressed() {
    const auto& purchase = LobbyLinks::Get().purchase;
    if (!purchase) {
        world().log().Warning("BattlePass: no store to buy the premium pass from");
        return;
    }
    // The store may answer later, so the callback captures a Ref and tests it before calling back
    // into the window.
    const platform::Ref<Lobby_BuyBattlePassWindow> self(this);
    purchase(Lobby_UIBattlePassWindow::kPremiumProduct, [self](bool purchased) {
        if (self) self->OnPremiumBattlePassPurchased(purchased);
    });
}

void Lobby_BuyBattlePassWindow::OnPremiumBattlePassPurchased(bool purchased) {
    if (!purchased) return;
    world().log().Info("BATTLE PASS PURCHASED!!!");
    Hide();
    if (Lobby_UIBattlePassWindow* pass = window.get()) {
        pass->UpdateList();
        pass->MoveToScrollTarget();
    }
    auto& data = Template::Managers::GameManager::GameData;
    if (auto* saves = data ? data->main.saves.get() : nullptr) (void)saves->Save();
}

void Lobby_ShowAfterLevelBattlePass::Awake() {
    auto& data = Template::Managers::GameManager::GameData;
    auto* saves = data ? data->main.saves.get() : nullptr;
    // The comparison is strict: 7 completed levels keep the object hidden, 8 show it. Missing
    // saves count as 0.
    gameObject().SetActive((saves ? saves->GetInt(Prefs::CompletedLevels) : 0) > Lobby_UIBattlePassWindow::kOpenAfterLevels);
}

}  // namespace Lobby
