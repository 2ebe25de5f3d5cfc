#pragma once

#include <functional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/delayed_calls.h"
#include "platform/core/ref.h"

namespace platform {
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

// The offer window of a hero: its name, a buy (or try) button, a close
// button shown a little later, and the hero's own offer scene loaded over the
// level while the window is open.
class UIHeroWindow : public platform::Component {
public:
    static constexpr float kCloseDelay = 2;

    static inline platform::Ref<UIHeroWindow> Instance;

    platform::Ref<Keldrath_Game::WindowAnimations> windowAnimations;
    platform::Ref<platform::Text> heroName;
    platform::Ref<platform::Button> buyButton;
    platform::Ref<platform::GameObject> closeButton;
    platform::Ref<platform::GameObject> saleTip;

    Heroes::HeroData* heroData = nullptr;

    // The window instance exists and is shown.
    [[nodiscard]] static bool IsShowed();

    // `buy` false lends the hero for this level instead of selling it.
    void Show(Heroes::HeroData* hero, bool withSale, const std::string& inappID,
              std::function<void()> onPurchaseButtonPressed, std::function<void()> onCloseAction, bool buy);
    void Hide();
    void BuyButton(const std::string& inappID);
    void TryButton();

    // The scene of the shown offer; empty while closed.
    [[nodiscard]] const std::string& offerScene() const noexcept { return offerScene_; }

    void Awake() override;
    void OnDestroy() override;

private:
    std::function<void()> onPurchaseButtonPressed_;
    std::function<void()> onCloseAction_;
    platform::DelayHandle closeButtonDelay_;
    std::string offerScene_;
};

}  // namespace UI
