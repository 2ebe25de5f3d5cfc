/*
 * Keeps one process-wide table from picture index to glyph and reads the index out of a tag's
 * body, which a caller can then look up with Find.
 */
#include "platform/ui/inline_sprites.h"

#include <charconv>
#include <map>

namespace platform {

namespace {

// Built on first use, so it is ready even for calls made during static initialisation.
std::map<int, InlineSprite>& Table() {
    static std::map<int, InlineSprite> table;
    return table;
}

}  // namespace

// Naming an index again replaces its sprite.
void InlineSprites::Set(int index, InlineSprite sprite) { Table()[index] = std::move(sprite); }

void InlineSprites::Clear() { Table().clear(); }

// The pointer survives later additions, as map nodes do not move, but not Clear.
const InlineSprite* InlineSprites::Find(int index) {
    const auto it = Table().find(index);
    return it == Table().end() ? nullptr : &it->second;
}

std::optional<int> InlineSprites::IndexOf(std::string_view body) {
    constexpr std::string_view kName = "sprite";
    if (body.substr(0, kName.size()) != kName) return std::nullopt;
    body.remove_prefix(kName.size());
    if (const std::size_t eq = body.find('='); eq != std::string_view::npos) body.remove_prefix(eq + 1);
    else return std::nullopt;
    while (!body.empty() && (body.front() == ' ' || body.front() == '"')) body.remove_prefix(1);
    int index = 0;
    // Parsing stops at the first non-digit, so the closing quote in sprite="5" does no harm.
    const auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), index);
    if (ec != std::errc() || end == body.data()) return std::nullopt;
    return index;
}

}  // namespace platform
