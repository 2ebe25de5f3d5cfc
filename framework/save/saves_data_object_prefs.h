#pragma once

#include <string>
#include <vector>

#include "framework/save/abstract_saves_data_object.h"

namespace Template::Scriptable {

// A save store over the platform's stored settings, one setting per key named
// after the key's member ("CompletedLevels"). Interchangeable with the file
// store; nothing selects it by default.
class SavesDataObjectPrefs : public AbstractSavesDataObject {
public:
    struct PrefsValue {
        std::string name;
        Prefs pref = Prefs::Level;
        PrefType savePref = PrefType::Int;
    };

    std::vector<PrefsValue> prefsValues;

    SavesDataObjectPrefs() = default;
    explicit SavesDataObjectPrefs(std::vector<PrefsValue> values) : prefsValues(std::move(values)) {}
    // Every key listed with the type the game's code uses for it.
    [[nodiscard]] static SavesDataObjectPrefs WithStandardKeys();

    bool ApplySet(Prefs key, const PrefValue& value) override;
    bool ApplyAdd(Prefs key, const PrefValue& value) override;
    bool ApplySub(Prefs key, const PrefValue& value) override;
    [[nodiscard]] PrefValue GetPref(Prefs key) override;
    // The settings keep changes in memory; this makes them durable.
    bool Save() override;
    void WhenSaved(std::function<void(bool written)> landed) override;

    void SetNames();

    static constexpr const char* kSaveCaseError = "Varnet: Save Data: Save Case Error; Type not found";
    static constexpr const char* kAddError = "Varnet: Save Data: Add Error; Can`t add to Bool";
    static constexpr const char* kSubtractError = "Varnet: Save Data: Substract Error; Can`t add to Bool";
    [[nodiscard]] static std::string NotFoundError(Prefs key);

private:
    [[nodiscard]] const PrefsValue* Find(Prefs key) const;
};

}  // namespace Template::Scriptable
