#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/config/custom_config_asset.h"
#include "framework/save/pref_value.h"
#include "framework/save/prefs.h"
#include "platform/core/event.h"

namespace Template::Scriptable {

// The save store every subsystem reads and changes saved values through.
// The change operations return whether the value was applied; a failure has
// already been logged, so callers that do not care may ignore it.
class AbstractSavesDataObject : public CustomConfigAsset {
public:
    // Raised after every change that was applied, with its key, so a reader
    // such as a currency counter follows every writer. The store outlives
    // scenes: listeners remove themselves when they go.
    platform::Event<Prefs> OnPrefChanged;

    bool SetPref(Prefs key, const PrefValue& value) { return Changed(key, ApplySet(key, value)); }
    bool AddToPref(Prefs key, const PrefValue& value) { return Changed(key, ApplyAdd(key, value)); }
    bool SubToPref(Prefs key, const PrefValue& value) { return Changed(key, ApplySub(key, value)); }
    [[nodiscard]] virtual PrefValue GetPref(Prefs key);
    // Makes the current values durable; false when they could not be written.
    // Inside a frame the write is queued and made once when the frame ends
    // (true then; WhenSaved hears the result).
    virtual bool Save();
    // Calls `landed` once every value saved so far is on disk (true) or its
    // write failed (false): when the frame that saved ends, at once when no
    // write waits. A store purchase is confirmed only then.
    virtual void WhenSaved(std::function<void(bool written)> landed);
    // Saves, then calls `landed` as WhenSaved does. A purchase is confirmed to
    // the store only from here, so it is never confirmed for a grant that a
    // kill could still lose.
    void SaveThen(std::function<void(bool written)> landed);
    // Calls `landed` when the next write lands, without asking for one.
    void WhenWritten(std::function<void(bool written)> landed);

    // Typed reads for callers that know the key's type; a value of another
    // type reads as that type's default.
    [[nodiscard]] std::int32_t GetInt(Prefs key) { return GetPref(key).AsInt(); }
    [[nodiscard]] float GetFloat(Prefs key) { return GetPref(key).AsFloat(); }
    [[nodiscard]] bool GetBool(Prefs key) { return GetPref(key).AsBool(); }
    [[nodiscard]] std::string GetString(Prefs key) { return GetPref(key).AsString(); }

protected:
    // Called by a store once a write has ended: runs the callbacks of
    // SaveThen that were waiting for it.
    void WriteLanded(bool written);

    virtual bool ApplySet(Prefs key, const PrefValue& value);
    virtual bool ApplyAdd(Prefs key, const PrefValue& value);
    virtual bool ApplySub(Prefs key, const PrefValue& value);

private:
    bool Changed(Prefs key, bool applied) {
        if (applied && !OnPrefChanged.Empty()) OnPrefChanged.Raise(key);
        return applied;
    }

    std::vector<std::function<void(bool)>> writeWaiters_;
};

}  // namespace Template::Scriptable
