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
};

}  // namespace platform
