#pragma once

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "demo/screen.h"
#include "platform/math/vector2.h"

namespace demo {

// How the demo player plays the world map, from what the map shows: in the
// region choice it waits for the prompt, taps a region drawn with an
// outline, presses "Attack", after a lost fight tries another region, and
// presses "FIGHT" once a region is won. Once per region, in the lobby, it
// opens the map tab, follows the pick-up lesson's hand to its coin, taps the
// rewards on the map, closes the reward window and taps the hero to return.
class MapRules {
public:
    struct Tap {
        platform::Vector2 at;
        const char* rule;
    };

    // Whether the map's screens show.
    [[nodiscard]] static bool Shows(const Screen& screen);
    // What to tap now; `busy` is set while the map plays on by itself.
    [[nodiscard]] std::optional<Tap> Next(const Screen& screen, bool& busy);
    // The level the map was reached from, for the travel line.
    void SetFrom(long level) { from_ = level; }

    // "map: level 10 -> Fjords, 2 fights" once per conquest, when FIGHT is
    // pressed; empty otherwise.
    [[nodiscard]] std::string TakeTravel() { return std::exchange(travel_, {}); }

private:
    // The lobby's visit of the map tab: the tap to make now, if any.
    [[nodiscard]] std::optional<Tap> Visit(const Screen& screen, bool& busy);

    enum class Visiting { Wanted, Open, Done };
    // Presses of the map tab a visit makes before it gives up.
    static constexpr int kTabPresses = 4;
    Visiting visit_ = Visiting::Wanted;
    int tabPresses_ = 0;  // presses of this visit the tab did not take
    float visitAt_ = 0;
    float nextAt_ = 0;
    std::vector<platform::Vector2> rewardsTapped_;
    std::set<std::string> tried_;  // regions attacked in this map fight, by the land's name
    std::vector<platform::Vector2> lastView_;  // the outlined lands at the last look
    std::string target_;
    int fights_ = 0;
    long from_ = 0;
    std::string travel_;
    bool attacked_ = false;
    float attackedAt_ = 0;
};

}  // namespace demo
