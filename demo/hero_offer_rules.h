#pragma once

#include <functional>
#include <string>

#include "demo/screen.h"

namespace demo {

// The demo player's play on a hero's offer window, once it has read the
// whole offer (the window stands still and its close button shows): once
// per round it buys the hero whose buy button shows a price, waits for the
// store's answer (the window closes once paid) and tells what it bought; any
// other offer it closes. While a hero window shows, these rules own the
// screen.
class HeroOfferRules {
public:
    using TapFn = std::function<void(platform::Vector2 at, const char* rule)>;

    // Told once the bought window has closed: the hero's name and the price paid.
    std::function<void(const std::string& label, const std::string& price)> onPurchase;

    // True when a hero window took this look (a tap planned or a wait).
    bool Step(const Screen& screen, const TapFn& tap);

private:
    // The buy button where the last look saw it: the window scales in, and a
    // tap lands where it was only once it stands still.
    platform::Rect lastBuy_{};
    bool bought_ = false;
    bool waiting_ = false;
    float tappedAt_ = 0;  // game seconds of the buy tap
    std::string label_;
    std::string price_;
};

}  // namespace demo
