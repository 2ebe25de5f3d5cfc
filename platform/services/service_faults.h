#pragma once

#include <optional>

#include <nlohmann/json.hpp>

#include "platform/services/dependency_status.h"

namespace platform {

class Files;

// Failures the local stand-ins play on demand, read from "service_faults.json"
// in the data folder (`scripts/play --service-faults FILE` puts one there), so
// a headless run can walk the game's failure paths. Absent or unreadable: no
// faults. Entries:
//   "ad_no_fill": true              every ad load fails with no fill
//   "ad_load_never_answers": true   loads never report back
//   "ad_display_failed": true       every show fails to display
//   "ad_show_never_answers": true   a shown ad never reports displayed or closed
//   "rewarded_closed_early": true   rewarded ads close without a reward
//   "reward_after_close": true      the reward arrives after the close
//   "ad_revenue_missing": true      impressions carry unknown revenue (-1)
//   "app_analytics_dependency": "UnavailableMissing"   the check's status
//   "remote_fetch_failed": true     remote configuration fetches fail
struct ServiceFaults {
    static constexpr const char* kFileName = "service_faults.json";

    bool adNoFill = false;
    bool adLoadNeverAnswers = false;
    bool adDisplayFailed = false;
    bool adShowNeverAnswers = false;
    bool rewardedClosedEarly = false;
    bool rewardAfterClose = false;
    bool adRevenueMissing = false;
    std::optional<DependencyStatus> appAnalyticsDependency;
    bool remoteFetchFailed = false;

    void Apply(const nlohmann::ordered_json& json);
    [[nodiscard]] static ServiceFaults Load(Files& files);
};

}  // namespace platform
