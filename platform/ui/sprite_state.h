#pragma once

#include <string>

namespace platform {

// Sprites a selectable shows on its target image in each state (empty: the image's own).
struct SpriteState {
    std::string highlightedSprite;
    std::string pressedSprite;
    std::string selectedSprite;
    std::string disabledSprite;
};

}  // namespace platform
