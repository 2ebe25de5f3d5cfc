#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/config/custom_config_asset.h"

namespace platform {
class Files;
}

namespace Localization {

// Maps device culture names (such as "ja-JP") to the table's language codes.
class CompareObject : public Template::Scriptable::CustomConfigAsset {
  public:
    static constexpr std::string_view kResourceName = "localization/culture_codes";

    struct LocName {
        std::string name;  // a language code of the table
        std::vector<std::string> cultureCodes;
    };

    std::vector<LocName> localizationsCompares;

    // The code of the first entry listing `culture` exactly, or nullopt.
    [[nodiscard]] std::optional<std::string> FindLanguage(std::string_view culture) const;

    // Nullopt when the text is not such a table (the reason is logged).
    [[nodiscard]] static std::optional<CompareObject> FromJson(std::string_view text);
    // The built-in mapping; empty when the resource is missing.
    [[nodiscard]] static CompareObject LoadDefault(const platform::Files& files);
};

}  // namespace Localization
