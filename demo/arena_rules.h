#pragma once

#include <deque>
#include <string>

#include "demo/bonus_rules.h"

namespace demo {

// The arena duel: on its turn, press in the open field and drag up or down
// while the arc shows; let go once the opponent shows green (the arc meets
// it). Each turn starts from where the last one let go, so a miss is
// corrected from there. On the end screen, the exit button.
class ArenaRules {
public:
    static constexpr const char* kScene = "ArenaMode";

    // Plans what to do on this screen; false when nothing applies.
    bool Act(const Screen& screen, std::deque<GestureStep>& plan, std::string& rule);
    // Follows the match: the health read-out, the end screen.
    void See(const Screen& screen);
    // Once the match's scene is gone: its line ("arena 2: won, 4 shots, 1 hits
    // taken, rating 10 -> 20, streak 2, 31.5 s"), empty when none was seen.
    [[nodiscard]] std::string TakeLine();

private:
    bool seen_ = false;
    bool holding_ = false;
    float direction_ = -1;
    platform::Vector2 finger_{};
    int matches_ = 0;
    int shots_ = 0;
    int hitsTaken_ = 0;
    long health_ = -1;
    float startTime_ = 0;
    float endTime_ = 0;
    std::string result_ = "unfinished";
    std::string rating_;
    std::string streak_;
};

}  // namespace demo
