#pragma once

#include "lobby/ui/lobby_ui_window.h"
#include "platform/core/ref.h"

namespace platform {
class Text;
}

namespace Lobby {

class Lobby_UIBattlePassWindow;

// The premium pass's buy window: its local price and the store purchase.
class Lobby_BuyBattlePassWindow : public Lobby_UIWindow {
public:
    platform::Ref<Lobby_UIBattlePassWindow> window;
    platform::Ref<platform::Text> _costText;

    // False (nothing shown) once the pass is owned.
    bool Show() override;
    void OnPremiumBattlePassPressed();
    void OnPremiumBattlePassPurchased(bool purchased);
};

// Shows its object (the battle-pass button) after the pass's open level.
class Lobby_ShowAfterLevelBattlePass : public platform::Component {
public:
    void Awake() override;
};

}  // namespace Lobby
