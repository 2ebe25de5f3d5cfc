#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/i_analytics.h"
#include "platform/services/service_poster.h"

namespace platform {

// Test double: keeps every event in order; the dependency check waits until
// the test completes it (or completes by itself when an automatic status is set).
class ScriptedAnalytics final : public IAnalytics {
public:
    struct Logged {
        std::string name;
        std::vector<AnalyticsParam> params;
        // The parameter's value, or nullptr when the event has none by that name.
        [[nodiscard]] const AnalyticsParam::Value* Find(const std::string& param) const;
    };

    explicit ScriptedAnalytics(Dispatcher& dispatcher) : poster_(dispatcher) {}

    void LogEvent(const std::string& name, const std::vector<AnalyticsParam>& params = {}) override;
    void Flush() override { ++flushes_; }
    void SetCollectionEnabled(bool enabled) override;
    [[nodiscard]] bool collectionEnabled() const override { return enabled_; }
    void CheckDependencies(std::function<void(DependencyStatus)> done) override;
    void LogAdRevenue(const AdRevenue& revenue) override;

    // Runs every waiting dependency-check completion at the next drain.
    void CompleteDependencyCheck(DependencyStatus status);
    void SetAutomaticDependencyStatus(std::optional<DependencyStatus> status) { autoStatus_ = status; }

    // Events are kept whatever the collection switch says (`droppedByCollection`
    // tells which would have been dropped), so tests see what the game sent.
    [[nodiscard]] const std::vector<Logged>& events() const noexcept { return events_; }
    [[nodiscard]] std::vector<std::string> EventNames() const;
    [[nodiscard]] const Logged* Last(const std::string& name) const;
    [[nodiscard]] int Count(const std::string& name) const;
    [[nodiscard]] const std::vector<AdRevenue>& revenues() const noexcept { return revenues_; }
    [[nodiscard]] int flushes() const noexcept { return flushes_; }
    [[nodiscard]] int droppedByCollection() const noexcept { return dropped_; }
    [[nodiscard]] int pendingDependencyChecks() const noexcept { return static_cast<int>(pending_.size()); }
    [[nodiscard]] const std::vector<bool>& collectionSwitches() const noexcept { return switches_; }
    void Clear() {
        events_.clear();
        revenues_.clear();
        flushes_ = 0;
        dropped_ = 0;
    }

private:
    ServicePoster poster_;
    std::vector<Logged> events_;
    std::vector<AdRevenue> revenues_;
    std::vector<std::function<void(DependencyStatus)>> pending_;
    std::vector<bool> switches_;
    std::optional<DependencyStatus> autoStatus_;
    bool enabled_ = true;
    int flushes_ = 0;
    int dropped_ = 0;
};

}  // namespace platform
