#pragma once

#include <string>

#include "lobby/ui/lobby_ui_window.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class Button;
class RectTransform;
class Text;
}  // namespace platform
namespace UI {
class IUICounterDisplay;
}

namespace Lobby {

class Lobby_CoinsManager;
class Lobby_UIRewardCoinsDrawer;

// The income chest's window: a coins bar and a gems bar, each with its
// content over its capacity, and the take button.
class Lobby_UIChestWindow : public Lobby_UIWindow {
public:
    // A fill bar with its read-out; the hero screens and the arena reuse it.
    struct Bar {
        platform::Ref<platform::RectTransform> bar;    // the full length
        platform::Ref<platform::RectTransform> value;  // the fill
        platform::Ref<platform::Text> text;
        platform::Ref<Lobby_UIRewardCoinsDrawer> rewardDrawer;

        // The fill keeps its height and takes the bar's width × fraction.
        void UpdateBar(float fraction, const std::string& caption) const;
        // A burst of `count` from the drawer to the counter.
        void SpawnParticle(int count, ::UI::IUICounterDisplay* display) const;
    };

    Bar goldBar, gemsBar;
    platform::Ref<platform::Button> button;
    platform::Ref<Lobby_CoinsManager> coinsManager;

    void Init(Lobby_CoinsManager& manager) { coinsManager = &manager; }
    // Opens the window and its refresh; true also when it was already open.
    bool Show() override;
    void GrabCoins();
    // One refresh of both bars and the button.
    void UpdateVisuals();

    // A hidden window's refresh ends with it; the next opening starts another.
    void OnDisable() override { refreshing_ = false; }

private:
    platform::Routine UpdateLoop();
    bool refreshing_ = false;
};

}  // namespace Lobby
