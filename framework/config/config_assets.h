#pragma once

#include <map>
#include <optional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

#include "platform/json/json.h"

// The configuration assets of the running game, loaded by name from the data
// files under "config/" in the assets folder and shared by everyone who names
// them, as authored assets are. A new world starts with none loaded.
class ConfigAssets {
public:
    static constexpr const char* kFolder = "config/";

    // Reads the asset file into `record` through its Visit; false (and the
    // record untouched) when there is no such file. A file that is not valid
    // JSON, or not of the record's shape, is logged and also leaves the record
    // at its code defaults.
    template <class T>
    static bool Read(const std::string& name, T& record) {
        auto json = ReadJson(name);
        if (!json) return false;
        if (!platform::FromJsonValue(*json, record)) LogWrongShape(name);
        return true;
    }
    [[nodiscard]] static std::optional<platform::Json> ReadJson(const std::string& name);
    [[nodiscard]] static bool Exists(const std::string& name);

    template <class T>
    [[nodiscard]] static std::shared_ptr<T> Find(const std::string& name) {
        auto it = Cache().find({std::type_index(typeid(T)), name});
        return it == Cache().end() ? nullptr : std::static_pointer_cast<T>(it->second);
    }
    // Registers an asset under a name (also how tests supply their own).
    template <class T>
    static std::shared_ptr<T> Put(const std::string& name, std::shared_ptr<T> asset) {
        Cache()[{std::type_index(typeid(T)), name}] = asset;
        return asset;
    }
    static void Clear() { Cache().clear(); }

private:
    static void LogWrongShape(const std::string& name);
    using Key = std::pair<std::type_index, std::string>;
    static std::map<Key, std::shared_ptr<void>>& Cache();
};
