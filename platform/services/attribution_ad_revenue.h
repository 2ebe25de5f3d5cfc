#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform {

// The revenue of one shown ad, as the attribution service records it.
// `mediationNetwork` numbers the mediation network that served the ad, so the
// attribution reports can tell the networks apart.
struct AttributionAdRevenue {
    std::string network;
    int mediationNetwork = 0;
    double revenue = 0.0;
    std::string currency = "USD";
    std::vector<std::pair<std::string, std::string>> extra;

    friend bool operator==(const AttributionAdRevenue&, const AttributionAdRevenue&) = default;
};

}  // namespace platform
