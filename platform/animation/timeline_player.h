#pragma once

#include <string_view>
#include <vector>

#include "platform/animation/timeline_play_state.h"
#include "platform/animation/timeline_signal.h"
#include "platform/animation/timeline_update_mode.h"
#include "platform/animation/timeline_wrap_mode.h"
#include "platform/core/component.h"
#include "platform/core/event.h"

namespace platform {

struct Time;

// Plays a cut-scene timeline: a duration and timed signals. Stepped each frame
// while playing. Disabling pauses it; enabling again resumes a timeline that
// was playing. With playOnAwake it starts when first enabled.
class TimelinePlayer final : public Component {
public:
    float duration = 0;
    std::vector<TimelineSignal> signals;
    TimelineWrapMode wrapMode = TimelineWrapMode::None;
    TimelineUpdateMode timeUpdateMode = TimelineUpdateMode::GameTime;
    bool playOnAwake = true;

    // From the current time (from the start after a stop); signals at that time fire.
    void Play();
    void Pause();
    void Resume();
    // Rewinds to 0 and raises `stopped`.
    void Stop();
    [[nodiscard]] TimelinePlayState state() const noexcept { return state_; }
    [[nodiscard]] float time() const noexcept { return time_; }
    // Jumps without firing the signals skipped over.
    void SetTime(float t);
    // Advances by dt as if playing (also in Manual mode); signals passed fire.
    void Step(float dt);

    Event<TimelinePlayer&> played;
    Event<TimelinePlayer&> paused;
    Event<TimelinePlayer&> stopped;
    // Raised for each signal after its message was sent.
    Event<const TimelineSignal&> signalRaised;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Internal: from the AnimationSystem.
    void Tick(const Time& time);

private:
    void FireBetween(float from, float to, bool inclusive);

    TimelinePlayState state_ = TimelinePlayState::Paused;
    float time_ = 0;
    bool fresh_ = true;  // signals at the current time are still due
    bool played_ = false;
    bool resumeOnEnable_ = false;
    bool registered_ = false;
    unsigned generation_ = 0;
};

}  // namespace platform
