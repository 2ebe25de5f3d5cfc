#pragma once

#include <functional>

#include "demo/screen.h"

namespace demo {

// The demo player's play on a chest reveal: it taps the hint to open the
// chest once the hint shows, waits for the cards and the close button, and
// closes. While a reveal shows, these
// rules own the screen.
class ChestRevealRules {
public:
    using TapFn = std::function<void(platform::Vector2 at, const char* rule)>;

    // Told once per reveal closed.
    std::function<void()> onClosed;

    // True when a reveal took this look (a tap planned or a wait).
    bool Step(const Screen& screen, const TapFn& tap);

private:
    bool showing_ = false;
    float closeSeenAt_ = -1;
};

}  // namespace demo
