/*
 * Serves remote values from a local JSON file. The constructor makes the file's content active at
 * once, while Fetch reads it again and stores it as fetched, leaving activation to a separate
 * call.
 */
#include "platform/services/local_remote_config.h"

#include "platform/io/files.h"
#include "platform/json/json.h"
#include "platform/log/log.h"

namespace platform {

LocalRemoteConfig::LocalRemoteConfig(Dispatcher& dispatcher, Files& files) : poster_(dispatcher), files_(files) {
    if (auto file = ReadFile()) values_.SetActive(std::move(*file));
}

std::optional<RemoteConfigValues::Map> LocalRemoteConfig::ReadFile() const {
    const auto text = files_.ReadText(kFileName);
    if (!text) {
        // A missing file counts as an empty set of values, so a fetch without one succeeds; only a
        // file that exists but cannot be read is a failure.
        if (!files_.Exists(kFileName)) return RemoteConfigValues::Map{};
        LogWarning("[remote config] cannot read remote_config.json; ignored");
        return std::nullopt;
    }
    const auto json = ParseJson(*text);
    if (!json || !json->is_object()) {
        LogWarning("[remote config] remote_config.json is not a JSON object; ignored");
        return std::nullopt;
    }
    return RemoteConfigValues::FromJson(*json);
}

void LocalRemoteConfig::Fetch(std::function<void(bool success)> done) {
    poster_.Post([this, done = std::move(done)] {
        // Both conditions are checked when the queued step runs, not when Fetch is called.
        if (fetchFails_ || (online_ && !online_())) {
            const PlayedFault played(CurrentLog(), fetchFails_ ? "remote fetch failed" : "remote fetch without network");
            if (done) done(false);
            return;
        }
        auto file = ReadFile();
        const bool ok = file.has_value();
        // After a failed read the earlier values stay in place.
        if (ok) values_.SetFetched(std::move(*file));
        if (done) done(ok);
    });
}

}  // namespace platform
