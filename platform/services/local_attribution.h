#pragma once

#include <string>
#include <vector>

#include "platform/services/i_attribution.h"

namespace platform {

// Keeps what would have been sent and logs event names, so a headless run
// shows its attribution traffic without a network.
class LocalAttribution final : public IAttribution {
public:
    struct Logged {
        std::string name;
        AttributionParams params;
    };

    void SetDebug(bool debug) override { debug_ = debug; }
    void Start(std::string_view devKey, std::string_view appId) override;
    [[nodiscard]] bool IsStarted() const override { return started_; }
    void LogEvent(const std::string& name, const AttributionParams& params = {}) override;
    void ReportPurchase(const AttributionPurchase& purchase) override;
    void LogAdRevenue(const AttributionAdRevenue& revenue) override;

    [[nodiscard]] const std::vector<Logged>& events() const noexcept { return events_; }
    [[nodiscard]] const std::vector<AttributionPurchase>& purchases() const noexcept { return purchases_; }
    [[nodiscard]] const std::vector<AttributionAdRevenue>& revenues() const noexcept { return revenues_; }
    [[nodiscard]] const std::string& appId() const noexcept { return appId_; }
    [[nodiscard]] bool debug() const noexcept { return debug_; }

private:
    std::vector<Logged> events_;
    std::vector<AttributionPurchase> purchases_;
    std::vector<AttributionAdRevenue> revenues_;
    std::string appId_;
    bool started_ = false;
    bool debug_ = false;
};

}  // namespace platform
