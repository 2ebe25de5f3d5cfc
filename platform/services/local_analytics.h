#pragma once

#include <fstream>
#include <string>

#include "platform/services/i_analytics.h"
#include "platform/services/service_poster.h"

namespace platform {

class Files;

// Writes every event as one JSON line to "analytics.jsonl" in the data
// folder, appending across runs, so a headless session leaves a readable
// trace of what the game reported. The app analytics platform is a second
// one writing "app_analytics.jsonl".
class LocalAnalytics final : public IAnalytics {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr const char* kAppFileName = "app_analytics.jsonl";

    LocalAnalytics(Dispatcher& dispatcher, Files& files, std::string fileName = kFileName);
    // What the dependency check answers (a fault can make it fail).
    void SetDependencyStatus(DependencyStatus status) { dependencyStatus_ = status; }

    void LogEvent(const std::string& name, const std::vector<AnalyticsParam>& params = {}) override;
    void Flush() override;
    void SetCollectionEnabled(bool enabled) override { enabled_ = enabled; }
    [[nodiscard]] bool collectionEnabled() const override { return enabled_; }
    void CheckDependencies(std::function<void(DependencyStatus)> done) override;
    void LogAdRevenue(const AdRevenue& revenue) override;

    [[nodiscard]] int linesWritten() const noexcept { return lines_; }
    [[nodiscard]] std::string FilePath() const;

private:
    void WriteLine(const std::string& line);

    ServicePoster poster_;
    Files& files_;
    std::string fileName_;
    DependencyStatus dependencyStatus_ = DependencyStatus::Available;
    std::ofstream out_;
    bool enabled_ = true;
    int lines_ = 0;
    bool writeFailed_ = false;
};

}  // namespace platform
