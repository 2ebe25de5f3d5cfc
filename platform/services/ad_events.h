#pragma once

#include <string>

#include "platform/core/event.h"
#include "platform/services/ad_error.h"
#include "platform/services/ad_info.h"
#include "platform/services/ad_reward.h"

namespace platform {

// The notifications of one ad format; the first argument is the ad unit id.
// `rewardReceived` is raised for rewarded ads only.
struct AdEvents {
    Event<const std::string&, const AdInfo&> loaded;
    Event<const std::string&, const AdError&> loadFailed;
    Event<const std::string&, const AdInfo&> displayed;
    Event<const std::string&, const AdError&, const AdInfo&> displayFailed;
    Event<const std::string&, const AdInfo&> clicked;
    Event<const std::string&, const AdInfo&> hidden;
    Event<const std::string&, const AdReward&, const AdInfo&> rewardReceived;
    Event<const std::string&, const AdInfo&> revenuePaid;

    void Clear() {
        loaded.Clear();
        loadFailed.Clear();
        displayed.Clear();
        displayFailed.Clear();
        clicked.Clear();
        hidden.Clear();
        rewardReceived.Clear();
        revenuePaid.Clear();
    }
};

}  // namespace platform
