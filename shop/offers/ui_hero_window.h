#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/core/delayed_calls.h"
#include "platform/core/ref.h"

namespace platform {
class AsyncOperation;
class Button;
class GameObject;
class Text;
}  // namespace platform

namespace Heroes {
class HeroData;
}

namespace Keldrath_Game {
class WindowAnimations;
}

namespace UI {

// The offer window of a hero: its name, a buy (or try) button with the
// store's price (and the old price beside a sale), a close button shown a
// little later, and the hero's own offer scene loaded over the level while
// the window is open.
class UIHeroWindow : public platform::Component {
public:
    static constexpr float kCloseDelay = 2;

    static inline platform::Ref<UIHeroWindow> Instance;
    // Shows the bought hero once the purchase has paid (the lobby's reward
    // opener); empty without a lobby.
    static inline std::function<void(Heroes::HeroData&)> RevealHero;
    // The heroes tab's badge (the lobby's tab bar); empty without one.
    static inline std::function<void()> ShowTabWarning;

    platform::Ref<Keldrath_Game::WindowAnimations> windowAnimations;
    platform::Ref<platform::Text> heroName;
    platform::Ref<platform::Text> buyButtonText;
    platform::Ref<platform::Text> buyButtonTextSale;
    platform::Ref<platform::Button> buyButton;
    platform::Ref<platform::GameObject> saleTip;
    platform::Ref<platform::GameObject> closeButton;
    platform::Ref<platform::GameObject> tabWarning;

    Heroes::HeroData* heroData = nullptr;

    // The window instance exists and is shown.
    [[nodiscard]] static bool IsShowed();
    static void ShowHeroWarningsStatic();

    // `buy` false lends the hero for this level instead of selling it.
    void Show(Heroes::HeroData* hero, bool withSale, const std::string& inappID,
              std::function<void()> onPurchaseButtonPressed, std::function<void()> onCloseAction, bool buy);
    void Hide();
    void BuyButton(const std::string& inappID);
    void TryButton();
    void ShowWarnings();

    // The offer scene the window wants loaded; empty while closed.
    [[nodiscard]] const std::string& offerScene() const noexcept { return wanted_; }

    void Awake() override;
    void OnDestroy() override;

private:
    // Brings the loaded offer scene to the wanted one, one load at a time: a
    // scene whose load ends after its window closed is unloaded then.
    void SyncOfferScene();
    void OnOfferSceneLoaded();

    std::function<void()> onPurchaseButtonPressed_;
    std::function<void()> onCloseAction_;
    platform::DelayHandle closeButtonDelay_;
    std::string wanted_;
    std::string loaded_;
    std::shared_ptr<platform::AsyncOperation> loading_;
};

}  // namespace UI
