#pragma once

#include <string>

#include "framework/popups/ad_calls.h"
#include "platform/core/ref.h"

namespace Keldrath_Game::Bonus {

// Shows a rewarded ad for a bonus screen. The screen's scene may be gone when
// the ad answers, so `owner` hears OnRewardRecieved and OnRewardHidden only
// while it lives.
template <class Owner>
void ShowRewardedFor(Template::AdCalls& ads, const std::string& placement, Owner* owner) {
    const platform::Ref<Owner> self(owner);
    ads.ShowRewardedAndInvokeCallbacks(
        placement,
        [self] {
            if (self) self->OnRewardRecieved();
        },
        [self] {
            if (self) self->OnRewardHidden();
        });
}

}  // namespace Keldrath_Game::Bonus
