#pragma once

#include <string>
#include <utility>

#include "framework/popups/ad_calls.h"
#include "framework/popups/rewarded_button.h"
#include "framework/popups/tickets_rewarded_data.h"
#include "platform/core/ref.h"

namespace Keldrath_Game {

// A press on a button that pays by a ticket or a rewarded ad. With a ticket, `give` runs at once and the
// ticket pays only for something given. Otherwise the button waits for the ad at `placement`: the owner
// hears of its reward and its end (OnRewardRecieved, OnRewardHidden) while it lives, and of the end at once
// when no ads are installed.
template <class Owner, class Give>
void PressRewarded(Owner& owner, Template::Scriptable::TicketsRewardedData* tickets, RewardedButton& button,
                   const std::string& placement, Give&& give) {
    owner.reciveAd = false;
    if (tickets && tickets->IsHaveTickets()) {
        if (std::forward<Give>(give)()) tickets->SubTickets(-1);
        return;
    }
    button.SetInteractive(false);
    Template::AdCalls* ads = Template::AdCalls::Installed();
    if (!ads) {
        owner.OnRewardHidden();
        return;
    }
    const platform::Ref<Owner> self(&owner);
    ads->ShowRewardedAndInvokeCallbacks(
        placement,
        [self] {
            if (self) self->OnRewardRecieved();
        },
        [self] {
            if (self) self->OnRewardHidden();
        });
}

}  // namespace Keldrath_Game
