#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform {

// Ad revenue for the attribution SDK's ad-revenue module. `mediationNetwork`
// is the SDK's number for the mediation network that served the ad.
struct AttributionAdRevenue {
    std::string network;
    int mediationNetwork = 0;
    double revenue = 0.0;
    std::string currency = "USD";
    std::vector<std::pair<std::string, std::string>> extra;

    friend bool operator==(const AttributionAdRevenue&, const AttributionAdRevenue&) = default;
};

}  // namespace platform
