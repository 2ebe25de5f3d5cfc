#pragma once

#include <string>
#include <vector>

#include "platform/services/service_consent.h"

namespace platform {

// What the consent platform reports once it has started.
struct ConsentReadyStatus {
    bool shouldCollectConsent = false;
    bool bannerRequiredAtLocation = false;
    std::vector<ServiceConsent> consents;
    std::string countryCode;
    std::string regionCode;
};

}  // namespace platform
