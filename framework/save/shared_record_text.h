#pragma once

#include <string>
#include <string_view>

#include "platform/json/json.h"

// One string key may hold the members of several records side by side (the
// quests and the daily missions share Prefs::QuestsSave; their member names
// differ). A writer replaces only its own members and keeps the others.
namespace SharedRecordText {

// `stored` with every member of `members` set (added at the end when new);
// text that is not a JSON object is dropped, `members` alone remains.
[[nodiscard]] std::string Merge(std::string_view stored, const platform::Json& members);

// True when `text` is a JSON object holding the member `name`.
[[nodiscard]] bool HasMember(std::string_view text, std::string_view name);

}  // namespace SharedRecordText
