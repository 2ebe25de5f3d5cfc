/*
 * Keeps each save value as its own entry in the current world's stored settings, under the text
 * PrefName gives for its key. The type list in prefsValues decides how a key is read and changed:
 * reads and changes first look the key up there, and a key not listed is logged and leaves the
 * settings untouched. The Apply methods change the settings, and Save then asks them to write to
 * their file and reports the outcome through WriteLanded.
 */
#include "framework/save/saves_data_object_prefs.h"

#include <algorithm>
#include <cstdint>

#include "framework/log/print.h"
#include "platform/core/world.h"
#include "platform/io/files.h"
#include "platform/io/stored_settings.h"
#include "platform/log/log.h"

namespace Template::Scriptable {

namespace {

// Fetched anew for each operation, so the store follows whichever world is current; a reference
// kept across a change of world would still point at the earlier one's settings.
platform::StoredSettings& Settings() { return platform::World::Current().settings(); }

// One pass from left to right, with the result not searched again: taking "ab" out of "aabb"
// leaves "ab".
std::string RemoveAll(std::string text, const std::string& part) {
    // An empty part would match at every position without moving pos on, and the loop would never
    // end.
    if (part.empty()) return text;
    std::string out;
    std::size_t pos = 0;
    for (std::size_t hit; (hit = text.find(part, pos)) != std::string::npos; pos = hit + part.size())
        out.append(text, pos, hit - pos);
    out.append(text, pos, std::string::npos);
    return out;
}

// Returns false so that a caller can log and refuse in one statement, before anything is stored.
bool InvalidType(Prefs key, const char* operation) {
    platform::LogError(std::string("Save Data: invalid type; ") + operation + " on " + std::string(PrefName(key)));
    return false;
}

}  // namespace

SavesDataObjectPrefs SavesDataObjectPrefs::WithStandardKeys() {
    SavesDataObjectPrefs store;
    // Relies on the key numbers running from 0 to kPrefsCount - 1 without gaps.
    for (int n = 0; n < kPrefsCount; ++n) {
        const auto key = static_cast<Prefs>(n);
        store.prefsValues.push_back({std::string(PrefName(key)), key, RequiredPrefType(key)});
    }
    return store;
}

std::string SavesDataObjectPrefs::NotFoundError(Prefs key) {
    return "Varnet: Pref \"" + std::string(PrefName(key)) + "\" not found in SavesData list";
}

// With duplicate entries the first one decides the type. The pointer goes into prefsValues, so it
// must not be kept across a change of that list.
const SavesDataObjectPrefs::PrefsValue* SavesDataObjectPrefs::Find(Prefs key) const {
    for (const auto& v : prefsValues)
        if (v.pref == key) return &v;
    return nullptr;
}

// Refreshes only the names in the list; reads and writes take the settings key from PrefName, not
// from here.
void SavesDataObjectPrefs::SetNames() {
    for (auto& v : prefsValues) v.name = std::string(PrefName(v.pref));
}

PrefValue SavesDataObjectPrefs::GetPref(Prefs key) {
    const PrefsValue* entry = Find(key);
    if (!entry) {
        Print::LogError(NotFoundError(key));
        return PrefValue(0);
    }
    const std::string name(PrefName(key));
    auto& settings = Settings();
    const bool stored = settings.HasKey(name);
    switch (entry->savePref) {
        // A string never stored reads as the text "NULL", not as an empty one.
        case PrefType::String: return stored ? PrefValue(settings.GetString(name)) : PrefValue("NULL");
        case PrefType::Int: return PrefValue(stored ? settings.GetInt(name) : 0);
        case PrefType::Float: return PrefValue(stored ? settings.GetFloat(name) : 0.0f);
        // Bools are stored as integers: 1 is true, any other number or a missing entry is false.
        case PrefType::Bool: return PrefValue(stored && settings.GetInt(name) == 1);
    }
    return PrefValue(0);
}

bool SavesDataObjectPrefs::ApplySet(Prefs key, const PrefValue& value) {
    const PrefsValue* entry = Find(key);
    if (!entry) {
        Print::LogError(NotFoundError(key));
        return false;
    }
    const std::string name(PrefName(key));
    auto& settings = Settings();
    switch (entry->savePref) {
        // A string key takes a value of any type, as its text; the other types refuse a mismatch.
        case PrefType::String: settings.SetString(name, value.ToText()); return true;
        case PrefType::Int:
            if (!value.IsInt()) return InvalidType(key, "set");
            settings.SetInt(name, value.AsInt());
            return true;
        case PrefType::Float:
            if (!value.IsFloat()) return InvalidType(key, "set");
            settings.SetFloat(name, value.AsFloat());
            return true;
        case PrefType::Bool:
            if (!value.IsBool()) return InvalidType(key, "set");
            settings.SetInt(name, value.AsBool() ? 1 : 0);
            return true;
    }
    Print::LogError(kSaveCaseError);
    return false;
}

bool SavesDataObjectPrefs::ApplyAdd(Prefs key, const PrefValue& value) {
    const PrefsValue* entry = Find(key);
    if (!entry) {
        Print::LogError(NotFoundError(key));
        return false;
    }
    const std::string name(PrefName(key));
    auto& settings = Settings();
    switch (entry->savePref) {
        case PrefType::String: settings.SetString(name, settings.GetString(name) + value.ToText()); return true;
        case PrefType::Int: {
            if (!value.IsInt()) return InvalidType(key, "add");
            // Summed in 64 bits, then clamped, so 2147483647 plus 1 stays at 2147483647 instead of
            // overflowing.
            const long long sum = static_cast<long long>(settings.GetInt(name)) + value.AsInt();
            settings.SetInt(name, static_cast<int>(std::clamp<long long>(sum, INT32_MIN, INT32_MAX)));
            return true;
        }
        case PrefType::Float:
            if (!value.IsFloat()) return InvalidType(key, "add");
            settings.SetFloat(name, settings.GetFloat(name) + value.AsFloat());
            return true;
        case PrefType::Bool: Print::LogError(kAddError); return false;
    }
    Print::LogError(kSaveCaseError);
    return false;
}

bool SavesDataObjectPrefs::ApplySub(Prefs key, const PrefValue& value) {
    const PrefsValue* entry = Find(key);
    if (!entry) {
        Print::LogError(NotFoundError(key));
        return false;
    }
    const std::string name(PrefName(key));
    auto& settings = Settings();
    switch (entry->savePref) {
        case PrefType::String:
            if (!value.IsString()) return InvalidType(key, "subtract");
            settings.SetString(name, RemoveAll(settings.GetString(name), value.AsString()));
            return true;
        case PrefType::Int: {
            if (!value.IsInt()) return InvalidType(key, "subtract");
            // The only floor is INT32_MIN, not zero: 3 minus 5 stores -2.
            const long long diff = static_cast<long long>(settings.GetInt(name)) - value.AsInt();
            settings.SetInt(name, static_cast<int>(std::clamp<long long>(diff, INT32_MIN, INT32_MAX)));
            return true;
        }
        case PrefType::Float:
            if (!value.IsFloat()) return InvalidType(key, "subtract");
            settings.SetFloat(name, settings.GetFloat(name) - value.AsFloat());
            return true;
        case PrefType::Bool: Print::LogError(kSubtractError); return false;
    }
    Print::LogError(kSaveCaseError);
    return false;
}

bool SavesDataObjectPrefs::Save() {
    if (Settings().Save()) {
        WriteLanded(true);
        return true;
    }
    platform::LogError("Save Data: could not write the stored settings");
    WriteLanded(false);
    return false;
}

void SavesDataObjectPrefs::WhenSaved(std::function<void(bool)> landed) {
    if (!landed) return;
    auto& files = platform::World::Current().files();
    // The listener is passed as a copy because it may still be needed here: when WhenWritten
    // returns false it is called at once, with true if the settings hold no unsaved change.
    if (!files.WhenWritten(Settings().FilePath(), landed)) landed(!Settings().dirty());
}

}  // namespace Template::Scriptable
