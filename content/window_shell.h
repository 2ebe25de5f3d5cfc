#pragma once

#include "platform/math/vector2.h"

namespace platform {
class RectTransform;
}
namespace Keldrath_Game {
class WindowAnimations;
}

namespace content {

// A pop-up window's frame: a full-screen rectangle with its own canvas and
// raycaster, the shade and the body panel its animation moves.
struct WindowShell {
    platform::RectTransform& window;
    Keldrath_Game::WindowAnimations& animations;
    platform::RectTransform& body;
};

// Sorting 6 lies over the lobby's main screen (5) and under the level
// canvas's counters and tab bar (10).
WindowShell AddWindowShell(platform::RectTransform& parent, const char* name, platform::Vector2 bodyAt,
                           platform::Vector2 bodySize, int sortingOrder = 6);

}  // namespace content
