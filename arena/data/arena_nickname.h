#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace Arena {

// The rules of a nickname the player types: trimmed of blanks at both ends,
// then from kMinLength to kMaxLength code points. Names already stored are
// kept as they are; a label shows any name as plain text, never as markup.
struct ArenaNickname {
    static constexpr std::size_t kMinLength = 2;
    // The input field's limit, checked again when the name is saved.
    static constexpr std::size_t kMaxLength = 16;

    // The name to save, or nothing when the text breaks the rules.
    [[nodiscard]] static std::optional<std::string> Clean(const std::string& typed);
    // Code points of UTF-8 text (a stray byte counts as one).
    [[nodiscard]] static std::size_t CodePoints(const std::string& text);
};

}  // namespace Arena
