#pragma once

#include <string>

#include "platform/services/ad_format.h"

namespace platform {

// What the mediation layer tells about one served ad.
struct AdInfo {
    std::string adUnit;
    AdFormat format = AdFormat::Interstitial;
    std::string network;
    std::string placement;
    double revenue = -1.0;  // -1: unknown
};

}  // namespace platform
