/*
 * Keeps preference values in a sorted in-memory map backed by one JSON file. Getters, setters and
 * deletes first load the file if that has not happened yet, and a change marks the map dirty
 * without writing it. Save turns the map into text and hands it to Files, whose callback marks the
 * map dirty again on failure. Files is held by reference, so it must stay valid while the store is
 * used.
 */
#include "platform/io/stored_settings.h"

#include <nlohmann/json.hpp>

#include "platform/io/files.h"
#include "platform/json/json.h"
#include "platform/log/log.h"

namespace platform {

// File layout: one JSON object, keys sorted; integers as JSON integers, floats
// as JSON reals (always written with a fraction or exponent, so the two read
// back apart), texts as strings.

StoredSettings::StoredSettings(Files& files, std::string fileName) : files_(files), fileName_(std::move(fileName)) {}

// A queued write may finish after this store is gone; its callback shares this flag and returns
// before touching a member. Unsaved changes are not written here.
StoredSettings::~StoredSettings() { *alive_ = false; }

std::string StoredSettings::FilePath() const { return files_.DataPath() + "/" + fileName_; }

void StoredSettings::EnsureLoaded() {
    if (loaded_) return;
    // Set before reading, so a missing or broken file is tried once and then counts as empty until
    // Unload.
    loaded_ = true;
    values_.clear();
    const auto text = files_.ReadText(FilePath());
    if (!text) {
        if (files_.Exists(FilePath())) LogWarning("StoredSettings: cannot read " + FilePath() + ", starting empty");
        return;
    }
    const auto json = ParseJson(*text);
    if (!json || !json->is_object()) {
        LogWarning("StoredSettings: unreadable " + FilePath() + ", starting empty");
        return;
    }
    for (const auto& [key, v] : json->items()) {
        int i = 0;
        float f = 0;
        // The JSON number kind picks the type, because FromJsonValue would also read 2.0 into an
        // int. An integer such as 3000000000 does not fit an int and is left out.
        if (v.is_number_integer() || v.is_number_unsigned()) {
            if (FromJsonValue(v, i)) values_[key] = i;
            else LogWarning("StoredSettings: " + key + " in " + FilePath() + " is out of the integer range; ignored");
        } else if (v.is_number_float()) {
            if (FromJsonValue(v, f)) values_[key] = f;
            else LogWarning("StoredSettings: " + key + " in " + FilePath() + " is out of the float range; ignored");
        } else if (v.is_string()) {
            // Booleans, nulls, arrays and nested objects match no branch, so they are dropped and
            // the next written Save omits them.
            values_[key] = v.get<std::string>();
        }
    }
}

int StoredSettings::GetInt(const std::string& key, int defaultValue) {
    EnsureLoaded();
    const auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : defaultValue;
}

float StoredSettings::GetFloat(const std::string& key, float defaultValue) {
    EnsureLoaded();
    const auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // Null when another type is held: a stored int 3 is not converted, so the default is returned.
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

std::string StoredSettings::GetString(const std::string& key, const std::string& defaultValue) {
    EnsureLoaded();
    const auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : defaultValue;
}

void StoredSettings::SetInt(const std::string& key, int value) {
    EnsureLoaded();
    values_[key] = value;
    dirty_ = true;
}

void StoredSettings::SetFloat(const std::string& key, float value) {
    EnsureLoaded();
    values_[key] = value;
    dirty_ = true;
}

void StoredSettings::SetString(const std::string& key, const std::string& value) {
    EnsureLoaded();
    values_[key] = value;
    dirty_ = true;
}

bool StoredSettings::HasKey(const std::string& key) {
    EnsureLoaded();
    return values_.count(key) != 0;
}

void StoredSettings::DeleteKey(const std::string& key) {
    EnsureLoaded();
    if (values_.erase(key) != 0) dirty_ = true;
}

void StoredSettings::DeleteAll() {
    EnsureLoaded();
    if (!values_.empty()) dirty_ = true;
    values_.clear();
}

bool StoredSettings::Save() {
    if (!loaded_ || !dirty_) return true;
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, v] : values_) {
        std::visit([&, k = &key](const auto& x) { json[*k] = x; }, v);
    }
    // Cleared before the call because outside a frame the callback can run during it; clearing
    // afterwards would wipe out the dirty mark of a failed write.
    dirty_ = false;
    // Queued in a frame: true then, and a failure found at the frame's end
    // leaves the values dirty again.
    return files_.WriteAtFrameEnd(FilePath(), json.dump(1, '\t'), [this, alive = alive_](bool ok) {
        if (ok || !*alive) return;
        LogError("StoredSettings: could not write " + FilePath());
        dirty_ = true;
    });
}

void StoredSettings::Unload() {
    values_.clear();
    loaded_ = false;
    dirty_ = false;
}

}  // namespace platform
