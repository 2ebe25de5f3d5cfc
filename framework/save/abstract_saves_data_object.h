#pragma once

#include <cstdint>
#include <string>

#include "framework/config/custom_config_asset.h"
#include "framework/save/pref_value.h"
#include "framework/save/prefs.h"

namespace Template::Scriptable {

// The save store every subsystem reads and changes saved values through.
// The change operations return whether the value was applied; a failure has
// already been logged, so callers that do not care may ignore it.
class AbstractSavesDataObject : public CustomConfigAsset {
public:
    virtual bool SetPref(Prefs key, const PrefValue& value);
    virtual bool AddToPref(Prefs key, const PrefValue& value);
    virtual bool SubToPref(Prefs key, const PrefValue& value);
    [[nodiscard]] virtual PrefValue GetPref(Prefs key);
    // Makes the current values durable; false when they could not be written.
    virtual bool Save();

    // Typed reads for callers that know the key's type; a value of another
    // type reads as that type's default.
    [[nodiscard]] std::int32_t GetInt(Prefs key) { return GetPref(key).AsInt(); }
    [[nodiscard]] float GetFloat(Prefs key) { return GetPref(key).AsFloat(); }
    [[nodiscard]] bool GetBool(Prefs key) { return GetPref(key).AsBool(); }
    [[nodiscard]] std::string GetString(Prefs key) { return GetPref(key).AsString(); }
};

}  // namespace Template::Scriptable
