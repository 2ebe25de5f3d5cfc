#pragma once

#include <functional>
#include <vector>

#include "demo/screen.h"

namespace demo {

// The demo player's play on a progression track (the battle pass, the glory
// road): when the lobby's button of the track shows its badge it opens the
// window, takes every step whose take button shows, buys the premium pass
// once per run where the track sells one, and closes the window. While the
// window shows, these rules own the screen.
class TrackRules {
public:
    using TapFn = std::function<void(platform::Vector2 at, const char* rule)>;

    // The names the lobby and the window give their parts.
    struct Names {
        const char* button;
        const char* badge;
        const char* window;
        std::vector<const char*> takes;
        const char* close;
        // The premium pass: its window's button, the buy window, its pay button; null when not sold.
        const char* buyButton = nullptr;
        const char* buyWindow = nullptr;
        const char* pay = nullptr;
        const char* buyClose = nullptr;
    };
    static const Names kBattlePass;
    static const Names kGloryRoad;

    explicit TrackRules(const Names& names) : names_(names) {}

    // Told once the premium pass was paid for.
    std::function<void()> onPurchase;

    // True when the track took this look (a tap planned or a wait).
    bool Step(const Screen& screen, const TapFn& tap);

private:
    const Names& names_;
    float lastTapAt_ = -1;
    float closedAt_ = -1;
    bool bought_ = false;
    bool paying_ = false;
    float paidAt_ = 0;
};

}  // namespace demo
