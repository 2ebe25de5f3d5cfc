#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Localization {

// Parser of the comma-separated text table: a header row (key column title,
// then one language code per column) and one row per key.
class LocCSVParcer {
  public:
    class Localizations {
      public:
        // One language's texts.
        class Localization {
          public:
            Localization() { words.reserve(12); }
            std::unordered_map<std::string, std::string> words;
            std::vector<std::string> listWords;  // in row order
        };

        Localizations() {
            langs.reserve(12);
            translates.reserve(12);
        }

        // Null with no languages or an absent key. An index past the last
        // language (or below 0) reads language 0.
        [[nodiscard]] const std::string* GetWordByKey(int language, std::string_view key) const;

        std::vector<std::string> langs;
        std::vector<Localization> translates;
    };

    // Never fails: rows that break the table's rules are skipped or trimmed
    // with a warning, so one bad row cannot cost the whole table.
    [[nodiscard]] static Localizations GetLocalizations(std::string_view text);
    [[nodiscard]] static std::string RemoveSpecialCharacters(std::string_view text);
};

}  // namespace Localization
