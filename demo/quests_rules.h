#pragma once

#include <functional>

#include "demo/screen.h"

namespace demo {

// The demo player's play on the lobby's quests: when the quests button
// shows its badge (or once per run to use "go") it opens the window, claims
// every claimable quest, presses "go" on an unfinished one once per run
// (which starts the battle) and otherwise closes the window. While the
// window shows, these rules own the screen.
class QuestsRules {
public:
    using TapFn = std::function<void(platform::Vector2 at, const char* rule)>;

    static constexpr const char* kButton = "QuestsButton";
    static constexpr const char* kBadge = "QuestsBadge";
    static constexpr const char* kWindow = "QuestsWindow";
    static constexpr const char* kClaim = "ClaimButton";
    static constexpr const char* kGo = "GoButton";
    static constexpr const char* kClose = "CloseQuests";

    // True when the quests took this look (a tap planned or a wait).
    bool Step(const Screen& screen, const TapFn& tap);

private:
    float lastTapAt_ = -1;
    float closedAt_ = -1;
    bool wentOnce_ = false;
    // Claims pressed in a row at one place: a claim that never goes is given up on.
    int claimsHere_ = 0;
    platform::Vector2 claimAt_{};
};

}  // namespace demo
