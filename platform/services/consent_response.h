#pragma once

#include <vector>

#include "platform/services/consent_choice.h"
#include "platform/services/service_consent.h"

namespace platform {

// The user's answer to the consent platform's first layer.
struct ConsentResponse {
    ConsentChoice choice = ConsentChoice::AcceptAll;
    std::vector<ServiceConsent> consents;
};

}  // namespace platform
