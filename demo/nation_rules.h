#pragma once

#include <functional>
#include <string>

#include "demo/screen.h"

namespace demo {

// The demo player's visit to the nations page of the lobby's magic tab: from
// the battle page it opens the tab and the page, opens the first unlocked
// nation, steps to its next level, to the next nation and back when the
// nation arrows show, and closes the window. Tried once a lobby until a
// visit has stepped to another nation and back.
class NationRules {
public:
    using TapFn = std::function<void(platform::Vector2 at, const char* rule)>;

    static constexpr const char* kMagicTab = "MagicTab";
    static constexpr const char* kNationsTab = "NationsTab";
    static constexpr const char* kNationButton = "NationButton";
    static constexpr const char* kNextLevel = "LevelAhead";
    static constexpr const char* kNextNation = "NationAhead";
    static constexpr const char* kPrevNation = "NationBehind";
    static constexpr const char* kClose = "NationClose";

    // "nations: Highlands, level 2, next Fjords, back Highlands" at the end
    // of the first visit and of the one that stepped round the nations.
    std::function<void(const std::string& line)> onLine;

    // True when the visit took this look. `lobbyShows`: the battle page with
    // Play is on the screen; `levelControls`: the level's own controls show.
    bool Step(const Screen& screen, bool lobbyShows, bool levelControls, const TapFn& tap);

    [[nodiscard]] bool done() const noexcept { return stage_ == Stage::Done; }

private:
    enum class Stage { NotYet, Magic, Page, Window, Level, Next, Back, Closing, TriedThisLobby, Done };

    Stage stage_ = Stage::NotYet;
    int waits_ = 0;
    bool stepped_ = false;  // this visit went to another nation and back
    bool told_ = false;
    std::string line_;
    std::string shownName_;  // the nation's name when the last step was pressed
};

}  // namespace demo
