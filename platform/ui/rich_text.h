#pragma once

#include <string>
#include <string_view>

namespace platform {

// Markup of rich-text labels: <b>, <i>, <color=#ff0000>, <#ff0000>, <size=40>,
// <sprite=3>, closing tags and the like. Text between angle brackets that is
// not a known tag stays as text.
class RichText {
public:
    // The text without its tags; <br> becomes a line break.
    [[nodiscard]] static std::string Strip(std::string_view text);
    // Visible characters (code points, line breaks excluded) plus one per <sprite>.
    [[nodiscard]] static int GlyphCount(std::string_view text, bool richText = true);
    // Length of the tag starting at text[at] ('<'), or 0 when it is not a tag.
    [[nodiscard]] static std::size_t TagLength(std::string_view text, std::size_t at);
    [[nodiscard]] static int CodePointCount(std::string_view text);
};

}  // namespace platform
