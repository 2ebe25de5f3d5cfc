#pragma once

#include <string>

namespace platform {

// The user's consent for one outside service, as the consent platform keeps it.
struct ServiceConsent {
    std::string templateId;
    std::string name;
    bool status = false;

    friend bool operator==(const ServiceConsent&, const ServiceConsent&) = default;
};

}  // namespace platform
