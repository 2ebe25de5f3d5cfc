#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/services/remote_value.h"
#include "platform/services/value_source.h"

namespace platform {

// Remote configuration: typed reads by key answer the activated remote value,
// else the default the game set, else the type's zero. Reads may throw
// std::runtime_error when the service is unavailable; callers catch and use
// their own defaults.
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    // Replaces the defaults.
    virtual void SetDefaults(const std::map<std::string, RemoteValue>& defaults) = 0;
    // `done(success)` runs later on the main thread; fetched values wait for Activate.
    virtual void Fetch(std::function<void(bool success)> done) = 0;
    // Makes the last fetched values active; true when that changed anything.
    virtual bool Activate() = 0;

    [[nodiscard]] virtual std::string GetString(const std::string& key) const = 0;
    [[nodiscard]] virtual std::int64_t GetLong(const std::string& key) const = 0;
    [[nodiscard]] virtual double GetDouble(const std::string& key) const = 0;
    [[nodiscard]] virtual bool GetBool(const std::string& key) const = 0;
    [[nodiscard]] virtual ValueSource GetSource(const std::string& key) const = 0;
    // Every key with a remote or default value, sorted.
    [[nodiscard]] virtual std::vector<std::string> Keys() const = 0;
};

}  // namespace platform
