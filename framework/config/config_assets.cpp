/*
 * Holds the shared asset cache and parses asset files for the templates in the header. A missing
 * file gives nullopt without a message here; text that does not parse is logged first.
 */
#include "framework/config/config_assets.h"

#include "platform/core/static_reset.h"
#include "platform/core/world.h"
#include "platform/io/files.h"
#include "platform/log/log.h"

KELDRATH_STATIC_RESET(ConfigAssets) { ConfigAssets::Clear(); }

// The type is part of the key, so Find's cast from void back to T matches what Put stored, and one
// name can hold assets of several types.
std::map<ConfigAssets::Key, std::shared_ptr<void>>& ConfigAssets::Cache() {
    static std::map<Key, std::shared_ptr<void>> cache;
    return cache;
}

std::optional<platform::Json> ConfigAssets::ReadJson(const std::string& name) {
    auto text = platform::World::Current().files().LoadResourceText(kFolder + name);
    if (!text) return std::nullopt;
    std::string error;
    auto json = platform::ParseJson(*text, &error);
    if (!json) {
        platform::LogError("Config asset " + std::string(kFolder) + name + " is not readable JSON: " + error);
        return std::nullopt;
    }
    return json;
}

void ConfigAssets::LogWrongShape(const std::string& name) {
    platform::LogError("Config asset " + std::string(kFolder) + name + " does not hold a record of its kind");
}

bool ConfigAssets::Exists(const std::string& name) {
    return platform::World::Current().files().ResourceExists(kFolder + name);
}
