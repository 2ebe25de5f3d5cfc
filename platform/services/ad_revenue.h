#pragma once

#include <string>

namespace platform {

// An ad impression's revenue as the analytics service takes it.
struct AdRevenue {
    std::string adPlatform;
    std::string source;  // the network that served the ad
    std::string unit;
    std::string format;
    double value = 0.0;
    std::string currency = "USD";

    friend bool operator==(const AdRevenue&, const AdRevenue&) = default;
};

}  // namespace platform
