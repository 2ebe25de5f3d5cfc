/*
 * Derives plain text, counts and estimated sizes from the tagged text each time they are asked
 * for, with no cache to refresh. Width is the widest line's glyph count scaled by the font size;
 * height is the line count scaled likewise.
 */
#include "platform/ui/text.h"

#include <algorithm>

#include "platform/ui/rich_text.h"

namespace platform {

void Text::SetText(std::string text) { text_ = std::move(text); }

std::string Text::GetParsedText() const { return richText ? RichText::Strip(text_) : text_; }

int Text::characterCount() const { return RichText::GlyphCount(text_, richText); }

int Text::lineCount() const {
    if (text_.empty()) return 0;
    const std::string plain = GetParsedText();
    return 1 + static_cast<int>(std::count(plain.begin(), plain.end(), '\n'));
}

float Text::PreferredWidthOf(std::string_view text) const {
    // The widest line decides; split on breaks of the tagged text so sprites stay counted.
    float widest = 0;
    std::size_t start = 0;
    const std::string source(text);
    std::string lines;
    if (richText) {
        // Turn <br> into breaks but keep the other tags for the glyph count.
        for (std::size_t i = 0; i < source.size();) {
            const std::size_t len = RichText::TagLength(source, i);
            // A length of zero, or any other tag, falls through to copying one character.
            if (len && (source.compare(i, len, "<br>") == 0 || source.compare(i, len, "<BR>") == 0)) {
                lines.push_back('\n');
                i += len;
            } else {
                lines.push_back(source[i++]);
            }
        }
    } else {
        lines = source;
    }
    // The bound includes the size, so an empty text or a trailing break still yields a last, empty
    // line; start then passes the size and the loop ends.
    while (start <= lines.size()) {
        std::size_t end = lines.find('\n', start);
        if (end == std::string::npos) end = lines.size();
        const int glyphs = RichText::GlyphCount(std::string_view(lines).substr(start, end - start), richText);
        // Four glyphs at size 36 measure 4 * 36 * 0.5 = 72.
        widest = std::max(widest, static_cast<float>(glyphs) * fontSize * kGlyphWidth);
        start = end + 1;
    }
    return widest;
}

float Text::preferredHeight() const { return static_cast<float>(lineCount()) * fontSize * kLineHeight; }

}  // namespace platform
