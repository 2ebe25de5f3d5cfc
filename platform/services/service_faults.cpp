#include "platform/services/service_faults.h"

#include <string>

#include "platform/io/files.h"
#include "platform/json/json.h"
#include "platform/log/log.h"

namespace platform {
namespace {

void ReadFlag(const nlohmann::ordered_json& json, const char* name, bool& flag) {
    const auto it = json.find(name);
    if (it != json.end() && it->is_boolean()) flag = it->get<bool>();
}

std::optional<DependencyStatus> StatusNamed(const std::string& name) {
    for (int i = 0; i <= static_cast<int>(DependencyStatus::UnavailableOther); ++i) {
        const auto status = static_cast<DependencyStatus>(i);
        if (ToString(status) == name) return status;
    }
    return std::nullopt;
}

void ReadSpans(const nlohmann::ordered_json& json, const char* name, ServiceFaults::Spans& spans) {
    const auto it = json.find(name);
    if (it == json.end() || !it->is_array()) return;
    for (const auto& span : *it)
        if (span.is_array() && span.size() == 2 && span[0].is_number() && span[1].is_number())
            spans.emplace_back(span[0].get<double>(), span[1].get<double>());
}

}  // namespace

bool ServiceFaults::NetworkDownAt(double realSeconds) const {
    for (const auto& [from, to] : networkDown)
        if (realSeconds >= from && realSeconds < to) return true;
    return false;
}

void ServiceFaults::Apply(const nlohmann::ordered_json& json) {
    if (!json.is_object()) return;
    ReadFlag(json, "ad_no_fill", adNoFill);
    ReadFlag(json, "ad_load_never_answers", adLoadNeverAnswers);
    ReadFlag(json, "ad_display_failed", adDisplayFailed);
    ReadFlag(json, "ad_show_never_answers", adShowNeverAnswers);
    ReadFlag(json, "rewarded_closed_early", rewardedClosedEarly);
    ReadFlag(json, "reward_after_close", rewardAfterClose);
    ReadFlag(json, "ad_revenue_missing", adRevenueMissing);
    ReadFlag(json, "remote_fetch_failed", remoteFetchFailed);
    ReadSpans(json, "network_down", networkDown);
    ReadFlag(json, "consent_start_error", consentStartError);
    ReadFlag(json, "consent_never_ready", consentNeverReady);
    ReadFlag(json, "consent_deny_all", consentDenyAll);
    ReadFlag(json, "consent_layer_closed", consentLayerClosed);
    ReadFlag(json, "social_start_fails", socialStartFails);
    ReadFlag(json, "social_start_throws", socialStartThrows);
    ReadSpans(json, "social_hides_game", socialHidesGame);
    ReadFlag(json, "gdpr_never_pressed", gdprNeverPressed);
    const auto it = json.find("app_analytics_dependency");
    if (it != json.end() && it->is_string()) {
        appAnalyticsDependency = StatusNamed(it->get<std::string>());
        if (!appAnalyticsDependency) LogWarning("[services] unknown app_analytics_dependency status ignored");
    }
}

ServiceFaults ServiceFaults::Load(Files& files) {
    ServiceFaults faults;
    const auto text = files.ReadText(kFileName);
    if (!text) return faults;
    // The depth-limited reader: a file nested 100 000 deep would overflow the stack.
    const auto json = ParseJson(*text);
    if (!json || !json->is_object()) {
        LogWarning("[services] service_faults.json is not a JSON object; no faults played");
        return faults;
    }
    faults.Apply(*json);
    LogInfo("[services] playing the faults of service_faults.json");
    return faults;
}

}  // namespace platform
