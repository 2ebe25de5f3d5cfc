#pragma once

#include <functional>
#include <string>

#include "platform/core/ref.h"

namespace platform {
class Button;
class GameObject;
class Image;
}  // namespace platform

namespace Template::Scriptable {
class TicketsRewardedData;
}

namespace Keldrath_Game {

// A button that pays for something with an ad-skip ticket or a rewarded ad.
// A plain record inside the components that offer a reward.
class RewardedButton {
public:
    platform::Ref<platform::Image> rewardedIcon;
    platform::Ref<platform::Image> ticketIcon;
    platform::Ref<platform::Button> button;
    platform::Ref<platform::Image> otherBlinkSprite;

    [[nodiscard]] platform::GameObject* gameObject() const;
    [[nodiscard]] bool HaveButton() const { return static_cast<bool>(button); }
    void SetTicket(bool state);
    void SetInteractive(bool state);
    void SetBlink(bool state, platform::Image* image);
    void On();
    void Off();
    // Shows the ticket icon and enables the button with a ticket; else
    // enables it only while a rewarded ad is ready.
    void RewardedButtonConfigure(Template::Scriptable::TicketsRewardedData* ticketsData);
    void OffIcons();

    // The pay rule of every rewarded feature: a ticket pays at once (and is
    // spent); only without one is a rewarded ad asked for, which pays in its
    // reward callback. `closed` runs after either way of paying, and when the
    // ad closed without paying.
    static void Pay(Template::Scriptable::TicketsRewardedData* ticketsData, const std::string& placement,
                    std::function<void()> reward, std::function<void()> closed);
};

}  // namespace Keldrath_Game
