/*
 * Guards the JSON library with a depth scan before parsing, turns its parse exceptions into an
 * empty result, and prepares values for output.
 */
#include "platform/json/json.h"

#include <charconv>
#include <cstdlib>

namespace platform {

bool JsonDepthWithin(std::string_view text, int limit) noexcept {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so in "a\"[" the inner quote does not end the string
            // and the bracket is not counted.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
    if (!JsonDepthWithin(text, kMaxJsonDepth)) {
        if (error) *error = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return std::nullopt;
    }
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

std::string DumpJson(const Json& json, int indent) {
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

double FloatToJsonDouble(float value) noexcept {
    char buf[64];
    // One byte is kept free for the terminator strtod needs. For 0.1f the buffer holds 0.1, and
    // parsing that gives the double 0.1 rather than the widened float.
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf - 1, value);
    if (ec != std::errc()) return value;
    *end = '\0';
    return std::strtod(buf, nullptr);
}

}  // namespace platform
