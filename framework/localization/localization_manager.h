#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/localization/compare_object.h"
#include "framework/localization/loc_csv_parcer.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace Template::Scriptable {
class AbstractSavesDataObject;
}

namespace Localization {

// Looks texts up by key in the built-in comma-separated table for the current
// language, keeps the language in the save and announces every change. The
// first manager started stays across scene loads; later ones stay idle.
class LocalizationManager : public platform::Component {
  public:
    // The built-in table, read from the game's resources.
    static constexpr std::string_view kTableResource = "localization/loc.csv";
    static constexpr std::string_view Format = "MM.dd.yyyy hh:mm:ss";

    // Authored.
    Template::Scriptable::AbstractSavesDataObject* saves = nullptr;
    std::string data;                              // the table text; empty: the built-in table
    const CompareObject* langsComparer = nullptr;  // unset: the built-in culture map

    platform::Event<int> OnChangeLanguage;

    static inline std::optional<LocCSVParcer::Localizations> loc;
    static inline platform::Ref<LocalizationManager> Instance;
    static inline int currentLang = 0;
    static inline const std::vector<std::string> activeLanguages{"EN", "JA", "KO"};
    // The text of `key` in the current language; nullopt when the key is
    // absent. Loads the table first when needed: through the manager when
    // there is one, else straight from the built-in table.
    [[nodiscard]] static std::optional<std::string> Word(std::string_view key);
    // When there is no started manager, finds one in the loaded scenes and starts it.
    static void CreateInstance();

    // Makes a language current: an index whose code is not active becomes 0.
    void ChangeLang(int index);
    // The table's code of the current language ("" without a table).
    [[nodiscard]] static std::string CurrentLanguageCode();
    [[nodiscard]] static int LanguageCount() noexcept;

    // The table text used: `data`, or the built-in table.
    [[nodiscard]] std::string Data() const;

    void Awake() override;
    void OnDestroy() override;

  private:
    void Init();
    void SetByRegion();
    [[nodiscard]] std::string UtcStamp() const;

    std::optional<CompareObject> ownedComparer_;
};

}  // namespace Localization
