#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/services/ad_revenue.h"
#include "platform/services/analytics_param.h"
#include "platform/services/dependency_status.h"

namespace platform {

// Event analytics: named events with ordered typed parameters, an explicit
// flush of the buffer, a collection switch, the platform's asynchronous
// dependency check and ad-revenue reports.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParam>& params = {}) = 0;
    virtual void Flush() = 0;
    // Events and revenue reported while collection is off are dropped.
    virtual void SetCollectionEnabled(bool enabled) = 0;
    [[nodiscard]] virtual bool collectionEnabled() const = 0;
    // `done` runs later on the main thread, never inside this call.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace platform
