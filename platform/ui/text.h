#pragma once

#include <string>
#include <string_view>

#include "platform/ui/graphic.h"
#include "platform/ui/layout_interfaces.h"
#include "platform/ui/text_anchor.h"

namespace platform {

// A rich-text label. The text keeps its tags; the plain text and the sizes
// are derived from it. Without glyph metrics, sizes are estimates: each
// glyph is half the font size wide and each line 1.2 font sizes high.
class Text : public Graphic, public ILayoutElement {
public:
    static constexpr float kGlyphWidth = 0.5f;   // of the font size
    static constexpr float kLineHeight = 1.2f;   // of the font size

    Text() = default;
    explicit Text(std::string text) : text_(std::move(text)) {}

    [[nodiscard]] const std::string& text() const noexcept { return text_; }
    void SetText(std::string text);
    bool richText = true;
    float fontSize = 36.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool enableWordWrapping = true;
    std::string font;
    // Laid out from the right (Arabic, Hebrew); the text itself is in reading order.
    bool isRightToLeftText = false;

    // The derived values are always current; kept for code that refreshes them by hand.
    void ForceMeshUpdate() {}
    // The text without its tags (with them when rich text is off).
    [[nodiscard]] std::string GetParsedText() const;
    [[nodiscard]] int characterCount() const;
    [[nodiscard]] int lineCount() const;
    // Size of `text` on one line per line break, in this label's font size.
    [[nodiscard]] float PreferredWidthOf(std::string_view text) const;

    [[nodiscard]] float preferredWidth() const override { return PreferredWidthOf(text_); }
    [[nodiscard]] float preferredHeight() const override;

private:
    std::string text_;
};

}  // namespace platform
