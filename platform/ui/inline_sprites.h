#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// What a <sprite=N> tag of a rich-text label draws: a glyph standing in for
// picture N of the game's inline sheet, in the label's colour (which was
// chosen to read on what lies under it). The game names its pictures once at
// start; an index it did not name draws nothing.
struct InlineSprite {
    std::string glyph;
};

class InlineSprites {
public:
    static void Set(int index, InlineSprite sprite);
    static void Clear();
    [[nodiscard]] static const InlineSprite* Find(int index);
    // The index of a sprite tag's body ("sprite=5", "sprite index=5"); nullopt for another tag.
    [[nodiscard]] static std::optional<int> IndexOf(std::string_view tagBody);
};

}  // namespace platform
