#include "platform/services/remote_config_values.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <set>

namespace platform {
namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string DoubleText(double v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::optional<double> ParseDouble(const std::string& text) {
    double v = 0;
    const char* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, v);
    if (r.ec != std::errc() || r.ptr != end) return std::nullopt;
    return v;
}

std::optional<std::int64_t> ParseLong(const std::string& text) {
    std::int64_t v = 0;
    const char* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, v);
    if (r.ec == std::errc() && r.ptr == end) return v;
    // "45.0" is a fair answer for a whole-number key.
    const auto d = ParseDouble(text);
    if (d && std::isfinite(*d) && std::abs(*d) < 9.2e18) return static_cast<std::int64_t>(*d);
    return std::nullopt;
}

std::optional<bool> ParseBool(const std::string& text) {
    static const std::set<std::string> kTrue = {"1", "true", "t", "yes", "y", "on"};
    static const std::set<std::string> kFalse = {"0", "false", "f", "no", "n", "off", ""};
    const std::string l = Lower(text);
    if (kTrue.contains(l)) return true;
    if (kFalse.contains(l)) return false;
    return std::nullopt;
}

std::optional<std::string> ParseString(const std::string& text) { return text; }

}  // namespace

std::string RemoteConfigValues::ToText(const RemoteValue& value) {
    struct Visitor {
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(std::int64_t v) const { return std::to_string(v); }
        std::string operator()(double v) const { return DoubleText(v); }
        std::string operator()(bool v) const { return v ? "true" : "false"; }
    };
    return std::visit(Visitor{}, value);
}

std::string RemoteConfigValues::ToText(const nlohmann::ordered_json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
    if (value.is_number_integer()) return value.dump();
    if (value.is_number_float()) return DoubleText(value.get<double>());
    if (value.is_null()) return {};
    return value.dump();
}

RemoteConfigValues::Map RemoteConfigValues::FromJson(const nlohmann::ordered_json& object) {
    Map out;
    if (!object.is_object()) return out;
    for (const auto& [key, value] : object.items()) out[key] = ToText(value);
    return out;
}

void RemoteConfigValues::SetDefaults(const std::map<std::string, RemoteValue>& defaults) {
    defaults_.clear();
    for (const auto& [key, value] : defaults) defaults_[key] = ToText(value);
}

bool RemoteConfigValues::Activate() {
    if (!fetched_) return false;
    const bool changed = *fetched_ != active_;
    active_ = std::move(*fetched_);
    fetched_.reset();
    return changed;
}

template <class T, class Parse>
T RemoteConfigValues::Read(const std::string& key, Parse parse) const {
    // A remote value that does not read as the asked type falls back to the
    // default rather than to zero: a mistyped remote entry must not zero a
    // tuning value.
    for (const Map* source : {&active_, &defaults_}) {
        const auto it = source->find(key);
        if (it == source->end()) continue;
        if (auto v = parse(it->second)) return *v;
    }
    return T{};
}

std::string RemoteConfigValues::GetString(const std::string& key) const { return Read<std::string>(key, ParseString); }
std::int64_t RemoteConfigValues::GetLong(const std::string& key) const { return Read<std::int64_t>(key, ParseLong); }
double RemoteConfigValues::GetDouble(const std::string& key) const { return Read<double>(key, ParseDouble); }
bool RemoteConfigValues::GetBool(const std::string& key) const { return Read<bool>(key, ParseBool); }

ValueSource RemoteConfigValues::GetSource(const std::string& key) const {
    if (active_.contains(key)) return ValueSource::Remote;
    if (defaults_.contains(key)) return ValueSource::Default;
    return ValueSource::Static;
}

std::vector<std::string> RemoteConfigValues::Keys() const {
    std::set<std::string> keys;
    for (const auto& [k, v] : active_) keys.insert(k);
    for (const auto& [k, v] : defaults_) keys.insert(k);
    return {keys.begin(), keys.end()};
}

}  // namespace platform
