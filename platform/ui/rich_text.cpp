/*
 * Finds markup tags in label text, removes them and counts what remains visible. Strip and
 * GlyphCount walk the text the same way: TagLength says how many bytes to skip at a position, and
 * 0 means the byte is ordinary text. The functions share only the constant tag list.
 */
#include "platform/ui/rich_text.h"

#include <algorithm>
#include <iterator>
#include <cctype>

namespace platform {

namespace {

constexpr std::string_view kTags[] = {
    "b",     "i",        "u",       "s",           "color",   "size",      "sprite",   "alpha",  "mark",
    "font",  "material", "voffset", "cspace",      "mspace",  "indent",    "align",    "link",   "lowercase",
    "uppercase", "smallcaps", "nobr", "noparse",   "sup",     "sub",       "style",    "width",  "rotate",
    "pos",   "margin",   "space",   "line-height", "br",      "strikethrough", "underline"};

// Reduces a tag body to its bare name: "/color" gives "color" and "size=40" gives "size". With no
// '=' or space the whole rest is the name.
std::string_view TagName(std::string_view body) {
    if (!body.empty() && body.front() == '/') body.remove_prefix(1);
    const std::size_t end = body.find_first_of("= ");
    return body.substr(0, end);
}

bool IsSprite(std::string_view tag) {
    // tag includes the angle brackets
    return tag.size() > 8 && tag.substr(1, 6) == "sprite" && (tag[7] == '=' || tag[7] == ' ');
}

}  // namespace

std::size_t RichText::TagLength(std::string_view text, std::size_t at) {
    if (at >= text.size() || text[at] != '<') return 0;
    const std::size_t close = text.find('>', at + 1);
    if (close == std::string_view::npos) return 0;
    const std::size_t next = text.find('<', at + 1);
    // Another '<' before the closing '>' means this one is plain text: in "a < b <i>" the first
    // '<' yields 0 and "<i>" is still found later.
    if (next != std::string_view::npos && next < close) return 0;
    const std::string_view body = text.substr(at + 1, close - at - 1);
    if (body.empty()) return 0;
    // Whatever follows '#' is accepted without checking the digits.
    if (body.front() == '#') return close - at + 1;  // colour shorthand
    std::string name(TagName(body));
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (std::find(std::begin(kTags), std::end(kTags), name) == std::end(kTags)) return 0;
    // The length counts both brackets, so "<b>" gives 3.
    return close - at + 1;
}

std::string RichText::Strip(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (const std::size_t len = TagLength(text, i)) {
            const std::string_view tag = text.substr(i, len);
            if (tag == "<br>" || tag == "<BR>") out.push_back('\n');
            i += len;
        } else {
            out.push_back(text[i++]);
        }
    }
    return out;
}

int RichText::CodePointCount(std::string_view text) {
    int n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte letter such
    // as C3 A9 counts once.
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

int RichText::GlyphCount(std::string_view text, bool richText) {
    int sprites = 0;
    std::string plain;
    if (richText) {
        for (std::size_t i = 0; i < text.size();) {
            if (const std::size_t len = TagLength(text, i)) {
                if (IsSprite(text.substr(i, len))) ++sprites;
                i += len;
            } else {
                plain.push_back(text[i++]);
            }
        }
    } else {
        plain = std::string(text);
    }
    // Line breaks go before counting; <br> tags were already dropped with the other tags, so
    // neither kind adds a glyph.
    std::erase_if(plain, [](char c) { return c == '\n' || c == '\r'; });
    return CodePointCount(plain) + sprites;
}

}  // namespace platform
