#pragma once

#include "platform/services/i_remote_config.h"
#include "platform/services/remote_config_values.h"
#include "platform/services/service_poster.h"

namespace platform {

class Files;

// Remote values from an optional "remote_config.json" (one JSON object of
// key to value) in the data folder, read as already activated at start;
// a fetch reads the file again. Without the file every key takes its default.
class LocalRemoteConfig final : public IRemoteConfig {
public:
    static constexpr const char* kFileName = "remote_config.json";

    LocalRemoteConfig(Dispatcher& dispatcher, Files& files);

    void SetDefaults(const std::map<std::string, RemoteValue>& defaults) override { values_.SetDefaults(defaults); }
    void Fetch(std::function<void(bool success)> done) override;
    bool Activate() override { return values_.Activate(); }
    // A fault: every fetch reports failure and leaves the values.
    void SetFetchFails(bool fails) { fetchFails_ = fails; }
    // The device's reachability: an offline fetch fails.
    void SetOnline(std::function<bool()> online) { online_ = std::move(online); }

    [[nodiscard]] std::string GetString(const std::string& key) const override { return values_.GetString(key); }
    [[nodiscard]] std::int64_t GetLong(const std::string& key) const override { return values_.GetLong(key); }
    [[nodiscard]] double GetDouble(const std::string& key) const override { return values_.GetDouble(key); }
    [[nodiscard]] bool GetBool(const std::string& key) const override { return values_.GetBool(key); }
    [[nodiscard]] ValueSource GetSource(const std::string& key) const override { return values_.GetSource(key); }
    [[nodiscard]] std::vector<std::string> Keys() const override { return values_.Keys(); }

private:
    // The file's values; nullopt when it exists but is not a JSON object.
    [[nodiscard]] std::optional<RemoteConfigValues::Map> ReadFile() const;

    ServicePoster poster_;
    Files& files_;
    RemoteConfigValues values_;
    bool fetchFails_ = false;
    std::function<bool()> online_;
};

}  // namespace platform
