#pragma once

#include <functional>
#include <string>

#include "demo/input_event.h"
#include "demo/screen.h"

namespace demo {

// The demo player's play on the lobby's skins tab. With bricks in hand it
// holds the build button until the count reaches 0 (or the tower is done),
// then lifts the finger (the tab bar goes back to battle by itself when it
// had opened the tab); a finished tower is applied. Once per run it takes
// the tower being built for the skin ad when offered, and once afterwards
// it opens the grid and presses the card of an opened skin.
class SkinsRules {
public:
    using TapFn = std::function<void(platform::Vector2 at, const char* rule)>;
    // A pointer change at a screen point: the hold keeps the finger down
    // over several looks.
    using PointerFn = std::function<void(InputEvent::Kind kind, platform::Vector2 at, const char* rule)>;

    static constexpr const char* kBuild = "BuildButton";
    static constexpr const char* kApply = "ApplySkinButton";
    static constexpr const char* kAd = "SkinAdButton";
    static constexpr const char* kCount = "BricksCount";
    static constexpr const char* kRemaining = "RemainingCount";
    static constexpr const char* kToggle = "SkinsToggle";
    static constexpr const char* kCard = "SkinCard";
    // Longest hold, in game seconds: a count that never falls ends it.
    static constexpr float kLongestHold = 40;
    static constexpr int kAdTries = 3;

    // One line per deed: "skins: built 125 bricks", "skins: applied",
    // "skins: took the tower for an ad", "skins: chose Wood".
    std::function<void(const std::string& line)> onLine;

    // True when the skins took this look.
    bool Step(const Screen& screen, const TapFn& tap, const PointerFn& pointer);
    // The finger is down on the build button: every look is needed.
    [[nodiscard]] bool holding() const noexcept { return stage_ == Stage::Holding; }

private:
    enum class Stage { Idle, Holding, Grid, GridClosing };

    Stage stage_ = Stage::Idle;
    platform::Vector2 holdAt_{};
    float holdSince_ = 0;
    long countAtStart_ = 0;
    float lastTapAt_ = -1;
    int gridWaits_ = 0;
    int adTaps_ = 0;
    bool adTaken_ = false;
    bool gridDone_ = false;
};

}  // namespace demo
