// The lobby's visit of the map tab: a press the tab did not take (a window
// over the lobby took it) is made again at a later look, a few times at most;
// a map that comes is left through its hero and not visited again.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "demo/map_rules.h"

namespace {

using demo::MapRules;
using demo::Screen;
using demo::ScreenSprite;

Screen Lobby(float time, bool mapShows) {
    Screen s;
    s.width = 1080;
    s.height = 1920;
    s.time = time;
    s.elements.push_back({"PlayButton", "LobbyCanvas", "Play", {400, 300, 280, 120}, true});
    s.elements.push_back({"MapTab", "Grid", "Map", {725, 5, 170, 210}, true});
    if (mapShows) {
        ScreenSprite hero;
        hero.name = "MapHero";
        hero.root = "Map";
        hero.position = hero.middle = {540, 900};
        s.sprites.push_back(hero);
    }
    return s;
}

TEST(MapRules, APressTheTabDidNotTakeIsMadeAgainAFewTimes) {
    struct Case {
        const char* what;
        int mapFromPress;  // the press after which the map shows; 0: never
        std::vector<std::string> taps;
    };
    const std::vector<std::string> fourPresses(4, "map tab");
    const Case cases[] = {
        {"taken at once", 1, {"map tab", "map hero"}},
        {"taken at the second press", 2, {"map tab", "map tab", "map hero"}},
        {"never taken", 0, fourPresses},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MapRules rules;
        std::vector<std::string> taps;
        int presses = 0;
        for (float t = 0; t < 30; t += 0.5f) {
            bool busy = false;
            const bool shows = c.mapFromPress > 0 && presses >= c.mapFromPress;
            if (const std::optional<MapRules::Tap> tap = rules.Next(Lobby(t, shows), busy)) {
                taps.emplace_back(tap->rule);
                presses += taps.back() == "map tab";
            }
        }
        EXPECT_EQ(taps, c.taps);
    }
}

}  // namespace
