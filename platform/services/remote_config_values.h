#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/remote_value.h"
#include "platform/services/value_source.h"

namespace platform {

// The value store behind a remote-configuration service: defaults, the
// fetched set waiting for activation and the active set. Values are kept as
// text, as remote services send them, and converted on each typed read, so a
// default given as an integer reads as a double or a string too.
class RemoteConfigValues {
public:
    using Map = std::map<std::string, std::string>;

    [[nodiscard]] static std::string ToText(const RemoteValue& value);
    // Scalars become their text; objects and arrays their JSON text.
    [[nodiscard]] static std::string ToText(const nlohmann::ordered_json& value);
    [[nodiscard]] static Map FromJson(const nlohmann::ordered_json& object);

    void SetDefaults(const std::map<std::string, RemoteValue>& defaults);
    void SetFetched(Map fetched) { fetched_ = std::move(fetched); }
    bool Activate();
    void SetActive(Map active) { active_ = std::move(active); }
    void SetActiveValue(const std::string& key, const RemoteValue& value) { active_[key] = ToText(value); }

    [[nodiscard]] std::string GetString(const std::string& key) const;
    [[nodiscard]] std::int64_t GetLong(const std::string& key) const;
    [[nodiscard]] double GetDouble(const std::string& key) const;
    [[nodiscard]] bool GetBool(const std::string& key) const;
    [[nodiscard]] ValueSource GetSource(const std::string& key) const;
    [[nodiscard]] std::vector<std::string> Keys() const;

    [[nodiscard]] const Map& active() const noexcept { return active_; }
    [[nodiscard]] const Map& defaults() const noexcept { return defaults_; }

private:
    template <class T, class Parse>
    [[nodiscard]] T Read(const std::string& key, Parse parse) const;

    Map defaults_;
    Map active_;
    std::optional<Map> fetched_;
};

}  // namespace platform
