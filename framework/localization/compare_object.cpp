/*
 * Reads a JSON table that pairs language codes with culture names and answers which code lists a
 * given culture. LoadDefault fetches the resource text and hands it to FromJson; a missing or
 * unreadable resource ends as an empty table, for which FindLanguage returns nullopt.
 */
#include "framework/localization/compare_object.h"

#include <algorithm>

#include "framework/log/print.h"
#include "platform/io/files.h"
#include "platform/json/json.h"

namespace Localization {

std::optional<std::string> CompareObject::FindLanguage(std::string_view culture) const {
    for (const LocName& entry : localizationsCompares)
        if (std::find(entry.cultureCodes.begin(), entry.cultureCodes.end(), culture) !=
            entry.cultureCodes.end())
            return entry.name;
    return std::nullopt;
}

std::optional<CompareObject> CompareObject::FromJson(std::string_view text) {
    std::string error;
    const auto doc = platform::ParseJson(text, &error);
    const auto list = doc && doc->is_object() ? doc->find("localizationsCompares") : platform::Json::const_iterator{};
    // The order of these tests matters: doc must be known to hold an object before end() is
    // compared, because list is otherwise just a default iterator.
    if (!doc || !doc->is_object() || list == doc->end() || !list->is_array()) {
        Print::LogError(std::string("Culture table ") + std::string(kResourceName) +
                        " is not readable: " + (doc ? "no localizationsCompares list" : error));
        return std::nullopt;
    }
    CompareObject result;
    for (const auto& entry : *list) {
        LocName name;
        // A malformed entry costs only itself. The others keep their file order, which decides the
        // match when two of them list the same culture.
        if (!entry.is_object() || !platform::ReadMember(entry, "name", name.name) ||
            !platform::ReadMember(entry, "cultureCodes", name.cultureCodes)) {
            Print::LogWarning(std::string("Culture table ") + std::string(kResourceName) +
                              ": malformed entry skipped: " + platform::DumpJson(entry));
            continue;
        }
        result.localizationsCompares.push_back(std::move(name));
    }
    return result;
}

CompareObject CompareObject::LoadDefault(const platform::Files& files) {
    const auto text = files.LoadResourceText(std::string(kResourceName));
    if (!text) {
        Print::LogWarning("Culture table " + std::string(kResourceName) + " missing; languages follow no culture");
        return {};
    }
    auto parsed = FromJson(*text);
    return parsed ? std::move(*parsed) : CompareObject{};
}

}  // namespace Localization
