#pragma once

#include <functional>

#include "demo/screen.h"

namespace demo {

// The demo player's play on the timed chests: when the lobby's timed-chests
// button shows its badge it opens the window; there it opens a ready chest,
// else skips a waiting one whose price its balance pays (the skip button is
// pressable only then), else presses a slot's ad button (a ticket or the ad
// stand-in pays); with nothing left to press it closes the window. While the
// window shows, these rules own the screen.
class TimeChestsRules {
public:
    using TapFn = std::function<void(platform::Vector2 at, const char* rule)>;

    // Names the lobby and the window give their parts.
    static constexpr const char* kButton = "TimeChestsButton";
    static constexpr const char* kBadge = "TimeChestsBadge";
    static constexpr const char* kWindow = "TimeChestsWindow";

    // True when the timed chests took this look (a tap planned or a wait).
    bool Step(const Screen& screen, const TapFn& tap);

private:
    float lastTapAt_ = -1;
    float closedAt_ = -1;
};

}  // namespace demo
