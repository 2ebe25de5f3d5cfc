#pragma once

#include <functional>

#include "demo/screen.h"

namespace demo {

// The demo player's play on the lobby's world: when the income chest's
// figure shows coins it taps the figure, takes the content in the window
// that opens and closes it. While that window shows, these rules own the screen.
class LobbyWorldRules {
public:
    using TapFn = std::function<void(platform::Vector2 at, const char* rule)>;

    static constexpr const char* kChest = "LobbyChest";
    static constexpr const char* kCoins = "LobbyChestCoins";
    static constexpr const char* kPlay = "PlayButton";
    static constexpr const char* kWindow = "IncomeChestWindow";
    static constexpr const char* kTake = "TakeIncome";
    static constexpr const char* kClose = "CloseIncome";

    // True when the world took this look (a tap planned or a wait).
    bool Step(const Screen& screen, const TapFn& tap);

private:
    float lastTapAt_ = -1;
    float closedAt_ = -1;
    bool took_ = false;
};

}  // namespace demo
