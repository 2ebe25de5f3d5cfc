#include "platform/services/local_attribution.h"

#include "platform/log/log.h"

namespace platform {

void LocalAttribution::Start(std::string_view /*devKey*/, std::string_view appId) {
    if (started_) return;
    started_ = true;
    appId_ = std::string(appId);
    LogInfo("[attribution] started");
}

void LocalAttribution::LogEvent(const std::string& name, const AttributionParams& params) {
    events_.push_back({name, params});
    LogInfo("[attribution] event " + name);
}

void LocalAttribution::ReportPurchase(const AttributionPurchase& purchase) {
    purchases_.push_back(purchase);
    LogInfo("[attribution] purchase " + purchase.productId);
}

void LocalAttribution::LogAdRevenue(const AttributionAdRevenue& revenue) {
    revenues_.push_back(revenue);
    if (debug_) LogInfo("[attribution] ad revenue from " + revenue.network);
}

}  // namespace platform
