/*
 * Edits and queries a JSON object held as text, parsing it anew on each call.
 */
#include "framework/save/shared_record_text.h"

namespace SharedRecordText {

std::string Merge(std::string_view stored, const platform::Json& members) {
    platform::Json out = platform::Json::object();
    if (!stored.empty())
        if (auto old = platform::ParseJson(stored); old && old->is_object()) out = std::move(*old);
    // Stored {"a":1,"b":2} with members {"b":3} gives a 1, b 3. Members that are not an object
    // change nothing.
    if (members.is_object())
        for (auto it = members.begin(); it != members.end(); ++it) out[it.key()] = it.value();
    return platform::DumpJson(out);
}

bool HasMember(std::string_view text, std::string_view name) {
    if (text.empty()) return false;
    const auto json = platform::ParseJson(text);
    return json && json->is_object() && json->contains(std::string(name));
}

}  // namespace SharedRecordText
