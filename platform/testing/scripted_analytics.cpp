/*
 * Keeps events, revenues and collection switches in the order they arrive, and holds dependency
 * checks until a status is given. Completions go through poster_, so a check never answers inside
 * the call that asked, even with an automatic status.
 */
#include "platform/testing/scripted_analytics.h"

namespace platform {

const AnalyticsParam::Value* ScriptedAnalytics::Logged::Find(const std::string& param) const {
    for (const AnalyticsParam& p : params)
        if (p.name == param) return &p.value;
    return nullptr;
}

void ScriptedAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParam>& params) {
    // Only counts the event as dropped; it is still stored. LogAdRevenue adds to the same counter.
    if (!enabled_) ++dropped_;
    events_.push_back({name, params});
}

void ScriptedAnalytics::SetCollectionEnabled(bool enabled) {
    enabled_ = enabled;
    switches_.push_back(enabled);
}

void ScriptedAnalytics::LogAdRevenue(const AdRevenue& revenue) {
    if (!enabled_) ++dropped_;
    revenues_.push_back(revenue);
}

void ScriptedAnalytics::CheckDependencies(std::function<void(DependencyStatus)> done) {
    pending_.push_back(std::move(done));
    // Completes all waiting checks, including earlier ones, not just this one.
    if (autoStatus_) CompleteDependencyCheck(*autoStatus_);
}

void ScriptedAnalytics::CompleteDependencyCheck(DependencyStatus status) {
    // The list is emptied before anything is posted, so a check asked from a completion waits for
    // the next status.
    auto waiting = std::move(pending_);
    pending_.clear();
    for (auto& done : waiting)
        poster_.Post([done = std::move(done), status] {
            if (done) done(status);
        });
}

std::vector<std::string> ScriptedAnalytics::EventNames() const {
    std::vector<std::string> names;
    names.reserve(events_.size());
    for (const Logged& e : events_) names.push_back(e.name);
    return names;
}

// Searches from the newest event back. The pointer refers into events_, so a later LogEvent or
// Clear can invalidate it.
const ScriptedAnalytics::Logged* ScriptedAnalytics::Last(const std::string& name) const {
    for (auto it = events_.rbegin(); it != events_.rend(); ++it)
        if (it->name == name) return &*it;
    return nullptr;
}

int ScriptedAnalytics::Count(const std::string& name) const {
    int n = 0;
    for (const Logged& e : events_) n += e.name == name;
    return n;
}

}  // namespace platform
