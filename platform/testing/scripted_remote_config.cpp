/*
 * Serves configuration reads from values_ and holds fetch callbacks in pending_ until the test
 * completes them. Fetched values pass from fetchResult_ to values_ in the posted task, and
 * Activate is a separate step after that. Reads go through CheckRead first.
 */
#include "platform/testing/scripted_remote_config.h"

#include <stdexcept>

namespace platform {

void ScriptedRemoteConfig::SetDefaults(const std::map<std::string, RemoteValue>& defaults) {
    values_.SetDefaults(defaults);
    ++defaultsSet_;
}

void ScriptedRemoteConfig::Fetch(std::function<void(bool success)> done) {
    ++fetches_;
    pending_.push_back(std::move(done));
}

bool ScriptedRemoteConfig::Activate() {
    ++activations_;
    return values_.Activate();
}

void ScriptedRemoteConfig::SetFetchResult(std::map<std::string, RemoteValue> values) {
    // Replaces the earlier result whole: keys left out are dropped.
    fetchResult_.clear();
    for (const auto& [key, value] : values) fetchResult_[key] = RemoteConfigValues::ToText(value);
}

void ScriptedRemoteConfig::CompleteFetch(bool success) {
    // Takes the fetches waiting now; one started later needs another CompleteFetch.
    auto waiting = std::move(pending_);
    pending_.clear();
    poster_.Post([this, success, waiting = std::move(waiting)] {
        // Stored before the callbacks run, so a callback can call Activate. fetchResult_ is read
        // here, at the drain.
        if (success) values_.SetFetched(fetchResult_);
        for (const auto& done : waiting)
            if (done) done(success);
    });
}

void ScriptedRemoteConfig::CheckRead() const {
    // Counted before the throw, so failed reads count too.
    ++reads_;
    if (throwOnRead_) throw std::runtime_error("remote configuration unavailable");
}

std::string ScriptedRemoteConfig::GetString(const std::string& key) const {
    CheckRead();
    return values_.GetString(key);
}
std::int64_t ScriptedRemoteConfig::GetLong(const std::string& key) const {
    CheckRead();
    return values_.GetLong(key);
}
double ScriptedRemoteConfig::GetDouble(const std::string& key) const {
    CheckRead();
    return values_.GetDouble(key);
}
bool ScriptedRemoteConfig::GetBool(const std::string& key) const {
    CheckRead();
    return values_.GetBool(key);
}
ValueSource ScriptedRemoteConfig::GetSource(const std::string& key) const {
    CheckRead();
    return values_.GetSource(key);
}
std::vector<std::string> ScriptedRemoteConfig::Keys() const {
    CheckRead();
    return values_.Keys();
}

}  // namespace platform
