#pragma once

#include <string>

#include <functional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/color.h"

namespace platform {
class Animation;
class Button;
class GameObject;
class Image;
}  // namespace platform

namespace Keldrath_Game::UI {

// Asks for a one-to-five star rating a few times and sends happy players to
// the store page.
class RateUsWindow : public platform::Component {
public:
    static inline platform::Ref<RateUsWindow> Instance;

    // Authored.
    platform::Ref<platform::GameObject> raycastBlocker;
    platform::Ref<platform::GameObject> window;
    // The window's show and hide clips, played on `windowAnimation`.
    platform::Ref<platform::Animation> windowAnimation;
    std::string showUIClip = "ShowUI";
    std::string hideUIClip = "HideUI";
    platform::Ref<platform::GameObject> tipGM;
    // Points at the stars when the player rates without choosing one.
    platform::Ref<platform::Animation> star5Animation;
    platform::Ref<platform::Image> rateButtonImage;
    platform::Ref<platform::Button> rateButton;
    platform::Ref<platform::Button> closeButton;
    std::vector<platform::Ref<platform::Image>> starsImages;

    int starsCount = 0;
    platform::Color defaultStarColor = platform::Color::White();

    // May the window show now: not hidden for good, at most three shows, past
    // level 2, and a day since the last show.
    [[nodiscard]] bool ShowRateUsWindow() const;
    // Shows it when allowed and keeps `callback` for the close; false (and
    // `callback` never runs) otherwise.
    bool ShowRateUsWindow(std::function<void()> callback);
    void StarWasPressed(int starIndex);
    void RateUsButtonPressed();
    void CloseRateUsWindow();
    void SetShowRateWindowFalse();

    [[nodiscard]] bool IsShown() const;

    void Awake() override;

private:
    std::function<void()> onCloseAction;
};

}  // namespace Keldrath_Game::UI
