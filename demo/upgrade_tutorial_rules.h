#pragma once

#include <functional>
#include <string>

#include "demo/screen.h"

namespace demo {

// The demo player's part in the upgrade lesson: while its caption, dimming or
// hand shows (and for a moment after the hand goes, while the lesson moves it on)
// the lesson owns the look; the control under the hand is tapped once the
// hand rests, once per resting place, again after a while if nothing came
// of it. Once the lesson has gone, the viewer it ended in is left by Back.
class UpgradeTutorialRules {
public:
    using TapFn = std::function<void(platform::Vector2 at, const char* rule)>;

    static constexpr const char* kDimmer = "UpgradeDimmer";
    static constexpr const char* kCaption = "UpgradeLessonCaption";
    static constexpr const char* kHand = "UpgradeHand";
    static constexpr const char* kBack = "BackButton";
    // Game seconds the lesson may take between two places of its hand.
    static constexpr float kBetweenSteps = 1.5f;
    static constexpr float kRests = 0.2f;
    static constexpr float kRetry = 1.5f;

    // "upgrade lesson: N taps" once the lesson has gone.
    std::function<void(const std::string& line)> onLine;

    bool Step(const Screen& screen, const TapFn& tap);

private:
    float seenAt_ = -1;
    bool handTapped_ = false;
    platform::Vector2 handAt_{};
    float handSince_ = 0;
    int taps_ = 0;
    bool leaving_ = false;  // the lesson has gone: the viewer it ended in is left
};

}  // namespace demo
