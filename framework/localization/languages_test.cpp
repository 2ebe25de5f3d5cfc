/*
 * Turns the first language's keys of a parsed table into one label each, placed under a common
 * parent.
 */
#include "framework/localization/languages_test.h"

#include <algorithm>
#include <vector>

#include "framework/localization/loc_csv_parcer.h"
#include "platform/core/object_template.h"
#include "platform/core/world.h"
#include "platform/ui/text.h"

namespace Localization {

int LanguagesTest::GenerateItems() {
    if (!textPrefabs) return 0;
    const auto loc = LocCSVParcer::GetLocalizations(data);
    if (loc.translates.empty()) return 0;
    std::vector<std::string> keys;
    for (const auto& [key, word] : loc.translates[0].words) keys.push_back(key);
    // The words sit in an unordered map, whose iteration order is unspecified, so the copied keys
    // are sorted to give a predictable layout.
    std::sort(keys.begin(), keys.end());
    for (const std::string& key : keys) {
        platform::GameObject& item = world().Instantiate(*textPrefabs, parent.get());
        if (auto* label = item.GetComponentInChildren<platform::Text>(true)) label->SetText(key);
    }
    return static_cast<int>(keys.size());
}

}  // namespace Localization
