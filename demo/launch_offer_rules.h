#pragma once

#include <functional>

#include "demo/screen.h"

namespace demo {

// The demo player's play on a launch offer over the lobby (a pack, the pack
// as a chest, the VIP subscription): it buys none and closes each once the
// offer stands still and its close button is the topmost control at its
// centre. While an offer shows, these rules own the screen: nothing under
// its shade is pressed.
class LaunchOfferRules {
public:
    using TapFn = std::function<void(platform::Vector2 at, const char* rule)>;

    static constexpr const char* kClose = "LaunchOfferClose";

    // True when an offer took this look (a tap planned or a wait).
    bool Step(const Screen& screen, const TapFn& tap);

private:
    // Where the close button was at the last look: the offer scales in.
    platform::Rect lastClose_{};
};

}  // namespace demo
