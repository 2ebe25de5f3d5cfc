/*
 * Switches a reward button's icons, blink and interactability, and settles payment by ticket or
 * rewarded ad. RewardedButtonConfigure picks the look from the ticket count and ad readiness,
 * while Pay checks the tickets again when called, so it does not rely on the look set earlier.
 */
#include "framework/popups/rewarded_button.h"

#include "framework/popups/ad_calls.h"
#include "framework/popups/tickets_rewarded_data.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace Keldrath_Game {

platform::GameObject* RewardedButton::gameObject() const { return button ? &button->gameObject() : nullptr; }

void RewardedButton::SetTicket(bool state) {
    // Both icons and the button must be set, or neither icon changes.
    if (!ticketIcon || !rewardedIcon || !button) return;
    ticketIcon->gameObject().SetActive(state);
    rewardedIcon->gameObject().SetActive(!state);
}

void RewardedButton::SetInteractive(bool state) {
    if (!button) return;
    button->SetInteractable(state);
    // Blinking follows interactability; the button's own image blinks when no other sprite is
    // given.
    SetBlink(state, otherBlinkSprite ? otherBlinkSprite.get() : button->image());
}

void RewardedButton::SetBlink(bool state, platform::Image* image) {
    if (!image) return;
    if (state) {
        auto* tickets = Template::Scriptable::TicketsRewardedData::Current();
        image->material = tickets ? tickets->AnimatedMaterial() : std::string();
    } else {
        image->material.clear();
    }
}

void RewardedButton::On() {
    if (button) button->gameObject().SetActive(true);
}

void RewardedButton::Off() {
    if (button) button->gameObject().SetActive(false);
}

void RewardedButton::OffIcons() {
    if (!button) return;
    if (ticketIcon) ticketIcon->gameObject().SetActive(false);
    if (rewardedIcon) rewardedIcon->gameObject().SetActive(false);
}

void RewardedButton::RewardedButtonConfigure(Template::Scriptable::TicketsRewardedData* ticketsData) {
    if (!ticketsData) return;
    // This overload also calls SetTicket, so with no ticket the icons are already switched to the
    // ad one when the code below checks the ad service.
    if (ticketsData->IsHaveTickets(*this)) {
        SetTicket(true);
        SetInteractive(true);
        return;
    }
    Template::AdCalls* ads = Template::AdCalls::Installed();
    SetInteractive(ads && ads->RewardedIsReady());
}

void RewardedButton::Pay(Template::Scriptable::TicketsRewardedData* ticketsData, const std::string& placement,
                         std::function<void()> reward, std::function<void()> closed) {
    if (ticketsData && ticketsData->IsHaveTickets()) {
        if (reward) reward();
        // SubTickets adds its argument, so -1 takes a count of 3 to 2. The ticket is spent after
        // the reward has run and before closed is called.
        ticketsData->SubTickets(-1);
        if (closed) closed();
        return;
    }
    if (Template::AdCalls* ads = Template::AdCalls::Installed()) {
        ads->ShowRewardedAndInvokeCallbacks(placement, std::move(reward), std::move(closed));
        return;
    }
    // No ad service at all: nothing pays, the feature still gets its close.
    if (closed) closed();
}

}  // namespace Keldrath_Game
