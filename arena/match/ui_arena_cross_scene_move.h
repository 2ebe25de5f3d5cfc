#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class RectTransform;
class Text;
}  // namespace platform

namespace Arena {

// The match's rating star and its way into the next level scene: it keeps
// its own canvas across the load, opens the level's arena tab and, after a
// win, flies the star down into it while the rating counts down. Every wait
// gives up after a bound, and the widget goes once its flight or wait ends.
class UIArenaCrossSceneMove : public platform::Component {
public:
    // Real seconds any one wait for the level scene may take.
    static constexpr float kWaitLimit = 10;

    enum class Phase { Idle, Rising, WaitingForTabs, PressingTab, WaitingForArena, Flight, Done };

    // Authored: the star (shown on the win screen) and its rating label.
    platform::Ref<platform::RectTransform> star;
    platform::Ref<platform::Text> starText;
    std::int32_t ratingPoints = 10;

    [[nodiscard]] Phase phase() const noexcept { return phase_; }

    // Shows the star with the rating won (the end screen's).
    void ShowStar();
    // Starts the way into the level: once; the widget then outlives the match.
    void Active(bool isWin);

private:
    platform::Routine Run(bool isWin);
    platform::Routine WaitForArenaTab();

    Phase phase_ = Phase::Idle;
};

}  // namespace Arena
