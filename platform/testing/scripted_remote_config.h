#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/services/i_remote_config.h"
#include "platform/services/remote_config_values.h"
#include "platform/services/service_poster.h"

namespace platform {

// Test double: remote values are set by the test, fetches wait until the test
// completes them, and reads can be made to throw like an unavailable service.
class ScriptedRemoteConfig final : public IRemoteConfig {
public:
    explicit ScriptedRemoteConfig(Dispatcher& dispatcher) : poster_(dispatcher) {}

    void SetDefaults(const std::map<std::string, RemoteValue>& defaults) override;
    void Fetch(std::function<void(bool success)> done) override;
    bool Activate() override;

    [[nodiscard]] std::string GetString(const std::string& key) const override;
    [[nodiscard]] std::int64_t GetLong(const std::string& key) const override;
    [[nodiscard]] double GetDouble(const std::string& key) const override;
    [[nodiscard]] bool GetBool(const std::string& key) const override;
    [[nodiscard]] ValueSource GetSource(const std::string& key) const override;
    [[nodiscard]] std::vector<std::string> Keys() const override;

    // Active at once, as if activated in an earlier run.
    void SetRemote(const std::string& key, const RemoteValue& value) { values_.SetActiveValue(key, value); }
    // What the next completed fetch brings (it still needs Activate).
    void SetFetchResult(std::map<std::string, RemoteValue> values);
    // Runs every waiting fetch completion at the next drain.
    void CompleteFetch(bool success);
    void SetThrowOnRead(bool fail) noexcept { throwOnRead_ = fail; }

    [[nodiscard]] int fetches() const noexcept { return fetches_; }
    [[nodiscard]] int activations() const noexcept { return activations_; }
    [[nodiscard]] int defaultsSet() const noexcept { return defaultsSet_; }
    [[nodiscard]] int reads() const noexcept { return reads_; }
    [[nodiscard]] const RemoteConfigValues& values() const noexcept { return values_; }

private:
    void CheckRead() const;

    ServicePoster poster_;
    RemoteConfigValues values_;
    RemoteConfigValues::Map fetchResult_;
    std::vector<std::function<void(bool)>> pending_;
    bool throwOnRead_ = false;
    int fetches_ = 0;
    int activations_ = 0;
    int defaultsSet_ = 0;
    mutable int reads_ = 0;
};

}  // namespace platform
