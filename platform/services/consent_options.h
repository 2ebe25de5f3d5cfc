#pragma once

#include <string>

namespace platform {

// How the game configures the consent-management platform before starting it.
struct ConsentOptions {
    std::string settingsId;
    std::string appId;
    int initTimeoutMillis = 10000;
    int requestTimeoutMillis = 10000;
    bool debug = false;
    bool consentMediation = false;     // the platform passes consent on to mediated ad networks
    bool disableSystemBackButton = false;
};

}  // namespace platform
