#pragma once

#include <vector>

#include "platform/services/consent_choice.h"
#include "platform/services/service_consent.h"

namespace platform {

// The user's answer to the consent platform's first layer.
struct ConsentResponse {
    ConsentChoice choice = ConsentChoice::AcceptAll;
    std::vector<ServiceConsent> consents;
    // False when the layer was closed without an answer (consents unchanged).
    bool answered = true;
};

}  // namespace platform
