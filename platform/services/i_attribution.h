#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/services/attribution_ad_revenue.h"
#include "platform/services/attribution_purchase.h"

namespace platform {

using AttributionParams = std::vector<std::pair<std::string, std::string>>;

// The attribution SDK: started once with the build's developer key and the
// store app id; events carry text values only.
class IAttribution {
public:
    virtual ~IAttribution() = default;

    virtual void SetDebug(bool debug) = 0;
    // The developer key is a build secret: implementations never log it.
    virtual void Start(std::string_view devKey, std::string_view appId) = 0;
    [[nodiscard]] virtual bool IsStarted() const = 0;
    virtual void LogEvent(const std::string& name, const AttributionParams& params = {}) = 0;
    virtual void ReportPurchase(const AttributionPurchase& purchase) = 0;
    virtual void LogAdRevenue(const AttributionAdRevenue& revenue) = 0;

    // Set before Start. The game registers itself for conversion data and
    // handles none; the purchase-revenue module logs in-app and subscription
    // revenue by itself (in the store's sandbox when `sandbox`); the ad-revenue
    // module takes LogAdRevenue.
    virtual void SetConversionDataReceiver(bool registered) { (void)registered; }
    virtual void StartPurchaseRevenue(bool sandbox) { (void)sandbox; }
    virtual void StartAdRevenue() {}
};

}  // namespace platform
