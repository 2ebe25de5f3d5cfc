/*
 * Turns successive looks at the screen into at most one tap each, keeping its place in the lesson
 * between calls. A visible hand is followed until it rests, then the control beneath it is
 * pressed. With no hand, seenAt_ carries the lesson over short gaps; once the gap is too long the
 * taps are reported, and the next look without a hand presses Back.
 */
#include "demo/upgrade_tutorial_rules.h"

#include <cmath>

namespace demo {

namespace {

// The hand's picture: an element under the hand's object.
const ScreenElement* Hand(const Screen& screen) {
    for (const auto& e : screen.elements)
        if (e.parent == UpgradeTutorialRules::kHand && e.rect.width > 0) return &e;
    return nullptr;
}

}  // namespace

bool UpgradeTutorialRules::Step(const Screen& screen, const TapFn& tap) {
    const ScreenElement* hand = Hand(screen);
    if (leaving_ && !hand) {
        // The lesson ended in the hero viewer: back to the lobby, as a player goes on.
        leaving_ = false;
        // Searched from the last element back; ControlAt must return this same button, so a
        // covered Back is passed over.
        for (auto it = screen.elements.rbegin(); it != screen.elements.rend(); ++it)
            if (it->interactable && it->name == kBack && screen.ControlAt(it->center()) == &*it) {
                tap(it->center(), "upgrade lesson back");
                seenAt_ = screen.time;
                return true;
            }
    }
    const bool dimmed = screen.FindNamed(kDimmer) != nullptr || screen.FindNamed(kCaption) != nullptr;
    if (!hand) {
        handTapped_ = false;
        if (dimmed) {
            seenAt_ = screen.time;
            return true;
        }
        if (seenAt_ < 0) return false;
        if (screen.time - seenAt_ < kBetweenSteps) return true;
        seenAt_ = -1;
        if (onLine && taps_ > 0) onLine("upgrade lesson: " + std::to_string(taps_) + " taps");
        leaving_ = taps_ > 0;
        taps_ = 0;
        return leaving_;
    }
    seenAt_ = screen.time;
    const platform::Vector2 at = hand->center();
    // A shift of 2 on either axis restarts the rest timer.
    if (std::abs(at.x - handAt_.x) >= 2 || std::abs(at.y - handAt_.y) >= 2) {
        // On its way: tapped once it rests.
        handAt_ = at;
        handSince_ = screen.time;
        handTapped_ = false;
        return true;
    }
    if (screen.time - handSince_ < kRests) return true;
    if (!handTapped_ || screen.time - handSince_ > kRetry) {
        if (const ScreenElement* control = screen.ControlAt(at)) {
            tap(control->center(), "upgrade lesson");
            ++taps_;
        }
        handTapped_ = true;
        // Restarted at the press, so kRetry counts from the last try.
        handSince_ = screen.time;
    }
    return true;
}

}  // namespace demo
