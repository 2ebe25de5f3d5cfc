#pragma once

#include <functional>

#include "demo/input_event.h"
#include "demo/screen.h"

namespace demo {

// The demo player's rules for a boss fight, as a person plays it: press the
// fight's start; when the aim button and the crosshair show, press the
// button, drag until the crosshair lies on the boss's figure and let go; the
// next aim is corrected by where the volley came down. A boss that moves on
// the screen (the flying dragon) is led by how it moved since it was last seen.
// Told to aim away, it puts the crosshair below the boss every time and
// learns nothing: its fight is lost to the towers' fall.
class BossRules {
public:
    explicit BossRules(bool aimAway = false) : aimAway_(aimAway) {}
    using Emit = std::function<void(InputEvent::Kind, platform::Vector2)>;

    // Whether the screen is a boss fight's (its tower counter, start or aim controls show).
    [[nodiscard]] static bool Shows(const Screen& screen);
    // One look. Returns true when the rules took the turn (acted or wait for
    // the volley); `volley` is told each release. With `fresh` false only a
    // drag under way goes on.
    bool Step(const Screen& screen, const Emit& emit, const std::function<void(platform::Vector2)>& tap,
              const std::function<void()>& volley);
    // A new level: forget the last fight's aim.
    void Reset() { *this = BossRules{aimAway_}; }
    [[nodiscard]] bool aiming() const noexcept { return aiming_; }

private:
    bool aimAway_ = false;
    bool aiming_ = false;
    int looks_ = 0;
    int steady_ = 0;
    platform::Vector2 pointer_{};
    // Added to the boss's middle: what the last volleys taught.
    platform::Vector2 offset_{};
    bool landingPending_ = false;
    // Where the boss's middle was last seen, when, and how fast it moved there (pixels a second).
    platform::Vector2 seen_{};
    float seenAt_ = -1;
    platform::Vector2 drift_{};
    float lastMove_ = 0;  // pixels the finger moved at the last look
    float fightTapAt_ = -10;
};

}  // namespace demo
