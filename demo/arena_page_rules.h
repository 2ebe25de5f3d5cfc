#pragma once

#include <functional>
#include <string>

#include "demo/screen.h"

namespace demo {

// The arena tab's page, the leaderboard: the player waits while the board
// moves their row (the tab bar takes no taps meanwhile) and taps through a
// league change; then claims a streak reward or the league's chest whose
// button shows, follows the equipment lesson's hand where it rests, looks
// at the equipment screen once a visit (the helmets'
// picker, its get-item button taken while it costs a ticket), and goes into
// the match that is due, else back to the battle tab. It knows the page by its leaderboard, never by a button that a
// level's screen could carry too.
class ArenaPageRules {
public:
    using TapFn = std::function<void(platform::Vector2 at, const char* rule)>;

    [[nodiscard]] static bool Shows(const Screen& screen);
    // True when the page took this look (a tap planned, or a wait).
    bool Step(const Screen& screen, bool matchDue, const TapFn& tap);
    // Seconds the board is left alone after it showed or stopped moving.
    static constexpr float kSettles = 1.0f;
    // Looks further apart than this belong to different visits.
    static constexpr float kGap = 0.5f;

    // A visit's line once the page is left: what the settled board showed and
    // what was claimed ("arena page: Wood League, rating 40, place 14, streak
    // 3/10, streak reward"), empty when none is new.
    [[nodiscard]] std::string TakeLine();
    // The page is not shown. After a claim its reveal covers the page, and the
    // visit goes on when the page is back; else (or when `ended`, a level's
    // controls show) the next look at it is a new visit.
    void Left(bool ended = false);

private:
    // The visit ends: its line is ready, and the page is left alone until it has gone.
    void Finish();
    // The equipment screen's step.
    void Builder(const Screen& screen, const TapFn& tap);
    // The lesson's hand: tapped where it rests, once per resting place.
    bool Hand(const Screen& screen, const TapFn& tap);

    bool lineTaken_ = false;
    bool leaving_ = false;
    bool visiting_ = false;
    bool builderSeen_ = false;
    // A reward or chest was claimed this visit; its reveal may hide the page.
    bool claimed_ = false;
    bool coveredByClaim_ = false;
    bool pickerSeen_ = false;
    // Where the lesson's hand rested when it was last tapped, and since when.
    bool handTapped_ = false;
    platform::Vector2 handAt_{};
    float handSince_ = 0;
    // A hand tap that changed nothing is tried again after this long.
    static constexpr float kHandRetry = 1.5f;
    float quietSince_ = -1;
    float lastSeen_ = -1;
    std::string line_;
    std::string ready_;
};

}  // namespace demo
