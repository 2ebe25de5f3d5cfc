#pragma once

#include <functional>

#include "demo/screen.h"

namespace demo {

// The demo player's play on the daily missions: when the missions button
// shows its dot it opens the window, lets it pay (the paid rows fly into the
// chest) and closes it once the close button is back. Once per run it skips
// one mission through the row's skip menu. While the window shows, these
// rules own the screen.
class MissionsRules {
public:
    using TapFn = std::function<void(platform::Vector2 at, const char* rule)>;

    static constexpr const char* kButton = "MissionsButton";
    static constexpr const char* kDot = "MissionsDot";
    static constexpr const char* kWindow = "MissionsWindow";
    static constexpr const char* kSkipOpen = "SkipOpen";
    static constexpr const char* kSkip = "SkipMission";
    static constexpr const char* kClose = "CloseMissions";

    // True when the missions took this look (a tap planned or a wait).
    bool Step(const Screen& screen, const TapFn& tap);

private:
    float lastTapAt_ = -1;
    float closedAt_ = -1;
    bool skipped_ = false;
    bool menuOpened_ = false;
};

}  // namespace demo
