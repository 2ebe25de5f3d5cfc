#pragma once

#include <optional>
#include <utility>
#include <vector>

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
//   "network_down": [[0, 30]]       no network from 0 s to 30 s of real time (any
//                                   number of spans): loads and fetches fail, the
//                                   consent platform errs after its time-out
//   "consent_start_error": true     the consent platform fails to start
//   "consent_never_ready": true     the consent platform never answers its start
//   "consent_deny_all": true        the player denies everything in its layer
//   "consent_layer_closed": true    its layer closes without an answer
//   "social_start_fails": true      the social SDK does not initialise
//   "social_start_throws": true     the social SDK throws when started
//   "social_hides_game": [[5, 8]]   the social SDK takes the screen over these spans
//                                   (seconds from its start)
//   "gdpr_never_pressed": true      nobody presses the GDPR window (the headless
//                                   runner's stand-in player leaves it)
struct ServiceFaults {
    using Spans = std::vector<std::pair<double, double>>;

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
    Spans networkDown;
    bool consentStartError = false;
    bool consentNeverReady = false;
    bool consentDenyAll = false;
    bool consentLayerClosed = false;
    bool socialStartFails = false;
    bool socialStartThrows = false;
    Spans socialHidesGame;
    bool gdprNeverPressed = false;

    [[nodiscard]] bool NetworkDownAt(double realSeconds) const;

    void Apply(const nlohmann::ordered_json& json);
    [[nodiscard]] static ServiceFaults Load(Files& files);
};

}  // namespace platform
