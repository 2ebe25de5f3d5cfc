/*
 * Turns events and ad revenue into JSON lines and appends them to a file that is opened at the
 * first write. LogEvent and LogAdRevenue build the object, and WriteLine deals with opening,
 * failures and the line count. A failed write drops that line and returns normally to the caller.
 * Lines may wait in the stream's buffer until Flush.
 */
#include "platform/services/local_analytics.h"

#include <nlohmann/json.hpp>

#include "platform/io/files.h"
#include "platform/log/log.h"

namespace platform {

LocalAnalytics::LocalAnalytics(Dispatcher& dispatcher, Files& files, std::string fileName)
    : poster_(dispatcher), files_(files), fileName_(std::move(fileName)) {}

std::string LocalAnalytics::FilePath() const { return files_.Resolve(fileName_).string(); }

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParam>& params) {
    if (!enabled_) return;
    // Starting from an object makes an event without parameters write {} instead of null.
    // Parameters keep the order they came in, and a repeated name keeps its last value.
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const AnalyticsParam& p : params)
        std::visit([&](const auto& v) { values[p.name] = v; }, p.value);
    nlohmann::ordered_json line;
    line["event"] = name;
    line["params"] = std::move(values);
    // Bytes that are not UTF-8 (a player's name, a cut message) are replaced, never thrown on.
    WriteLine(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

void LocalAnalytics::LogAdRevenue(const AdRevenue& revenue) {
    if (!enabled_) return;
    nlohmann::ordered_json r;
    r["ad_platform"] = revenue.adPlatform;
    r["source"] = revenue.source;
    r["unit"] = revenue.unit;
    r["format"] = revenue.format;
    r["value"] = revenue.value;
    r["currency"] = revenue.currency;
    nlohmann::ordered_json line;
    line["ad_revenue"] = std::move(r);
    WriteLine(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

void LocalAnalytics::WriteLine(const std::string& line) {
    if (!out_.is_open()) {
        // Touching DataPath creates the folder on a first run.
        (void)files_.DataPath();
        out_.open(files_.Resolve(fileName_), std::ios::app);
        if (!out_) {
            out_.close();
            // The flag is shared with the write failure below, so a failed open followed by a
            // failed write warns only once.
            if (!writeFailed_) LogWarning(std::string("[analytics] cannot open ") + kFileName + "; events are dropped");
            writeFailed_ = true;
            return;
        }
    }
    out_ << line << '\n';
    if (!out_) {
        // Warned once per failing stretch; the next line tries a fresh stream.
        if (!writeFailed_) LogWarning(std::string("[analytics] cannot write to ") + kFileName + "; events are dropped");
        writeFailed_ = true;
        out_.close();
        out_.clear();
        return;
    }
    // A good write ends the failing stretch, so the next failure warns again. The count covers
    // lines the stream accepted, which may still be in its buffer.
    writeFailed_ = false;
    ++lines_;
}

void LocalAnalytics::Flush() {
    if (out_.is_open()) out_.flush();
}

void LocalAnalytics::CheckDependencies(std::function<void(DependencyStatus)> done) {
    // The status is copied at the call, so a later SetDependencyStatus does not change an answer
    // already queued.
    poster_.Post([done = std::move(done), status = dependencyStatus_] {
        if (done) done(status);
    });
}

}  // namespace platform
