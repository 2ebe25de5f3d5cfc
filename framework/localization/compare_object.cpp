#include "framework/localization/compare_object.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "framework/log/print.h"
#include "platform/io/files.h"

namespace Localization {

std::optional<std::string> CompareObject::FindLanguage(std::string_view culture) const {
    for (const LocName& entry : localizationsCompares)
        if (std::find(entry.cultureCodes.begin(), entry.cultureCodes.end(), culture) !=
            entry.cultureCodes.end())
            return entry.name;
    return std::nullopt;
}

std::optional<CompareObject> CompareObject::FromJson(std::string_view text) {
    try {
        const nlohmann::json doc = nlohmann::json::parse(text);
        CompareObject result;
        for (const auto& entry : doc.at("localizationsCompares")) {
            LocName name;
            name.name = entry.value("name", std::string());
            name.cultureCodes = entry.value("cultureCodes", std::vector<std::string>());
            result.localizationsCompares.push_back(std::move(name));
        }
        return result;
    } catch (const std::exception& e) {
        Print::LogError(std::string("Culture table is not readable: ") + e.what());
        return std::nullopt;
    }
}

CompareObject CompareObject::LoadDefault(const platform::Files& files) {
    const auto text = files.LoadResourceText(std::string(kResourceName));
    if (!text) return {};
    auto parsed = FromJson(*text);
    return parsed ? std::move(*parsed) : CompareObject{};
}

}  // namespace Localization
