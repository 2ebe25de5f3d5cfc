#pragma once

#include <functional>

#include "demo/arena_page_rules.h"
#include "demo/screen.h"

namespace demo {

// The demo player's rules in the lobby: the screen over the level with the
// tab bar and "Play", from six completed levels on. On the first lobby of a
// run it opens the magic tab's weapons page and taps an opened weapon that is
// not equipped; when an arena match is due it opens the arena tab and presses
// its match button; on any other tab it presses the battle tab; then Play.
class LobbyRules {
public:
    using TapFn = std::function<void(platform::Vector2 at, const char* rule)>;

    // Seconds a person waits for a tab's page to settle after a press.
    static constexpr float kPageSettles = 0.6f;

    // True when the lobby took this look (a tap planned).
    // With `arenaDue`, the arena tab and its match button come before Play
    // (tried once a lobby: a locked tab leaves the battle page showing).
    bool Step(const Screen& screen, bool levelControls, bool arenaDue, const TapFn& tap);

    static constexpr long kArenaOpensAtLevel = 14;

    // The arena page's visit line, once per visit; empty when none is new.
    [[nodiscard]] std::string TakeArenaLine() { return arenaPage_.TakeLine(); }

private:
    enum class Weapons { NotYet, MagicOpened, WeaponsOpened, Done };
    Weapons weapons_ = Weapons::NotYet;
    bool arenaTried_ = false;
    ArenaPageRules arenaPage_;
};

}  // namespace demo
