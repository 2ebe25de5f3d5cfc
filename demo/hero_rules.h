#pragma once

#include <functional>
#include <string>

#include "demo/screen.h"

namespace demo {

// The demo player's visit to the heroes page of the lobby's magic tab: from
// the battle page it opens the tab, opens an owned hero in the viewer,
// presses choose (when the hero is not the chosen one), upgrade while it
// shows, and back. Tried at each lobby until one visit has reached the
// viewer (a page without an owned hero ends that lobby's try), and again
// whenever the tab shows its badge (a hero can go up a level).
class HeroRules {
public:
    using TapFn = std::function<void(platform::Vector2 at, const char* rule)>;

    static constexpr const char* kMagicTab = "MagicTab";
    static constexpr const char* kHeroesTab = "HeroesTab";
    static constexpr const char* kHeroButton = "HeroButton";
    static constexpr const char* kChoose = "ChooseButton";
    static constexpr const char* kUpgrade = "UpgradeButton";
    static constexpr const char* kBack = "BackButton";
    // Upgrades pressed at most in one visit.
    static constexpr int kMostUpgrades = 5;

    // One line per deed: "heroes: viewed Torus", "heroes: chose Torus",
    // "heroes: upgraded Torus".
    std::function<void(const std::string& line)> onLine;

    // True when the visit took this look. `lobbyShows`: the battle page with
    // Play is on the screen; `levelControls`: the level's own controls show.
    bool Step(const Screen& screen, bool lobbyShows, bool levelControls, const TapFn& tap);

    [[nodiscard]] bool done() const noexcept { return stage_ == Stage::Done; }

private:
    enum class Stage { NotYet, Magic, Page, Viewer, Leaving, TriedThisLobby, Done };

    Stage stage_ = Stage::NotYet;
    int waits_ = 0;
    int upgrades_ = 0;
    bool chose_ = false;
    std::string hero_;
};

}  // namespace demo
