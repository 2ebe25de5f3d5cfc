/*
 * Moves a timeline's clock forward and sends the signals it passes. Tick picks the time source and
 * calls Step, which moves the clock and has FireBetween deliver each crossed signal. Receivers may
 * call back into the player, so control calls that change its state or time bump generation_, and
 * a step compares it with its saved copy to abandon outdated work.
 */
#include "platform/animation/timeline_player.h"

#include <algorithm>

#include "platform/animation/animation_system.h"
#include "platform/core/time.h"
#include "platform/core/world.h"

namespace platform {

void TimelinePlayer::OnEnable() {
    if (!registered_) {
        world().Module<AnimationSystem>().Add(*this);
        registered_ = true;
    }
    // played_ is set by any Play, so playOnAwake cannot restart a timeline that has already been
    // played.
    if (!played_ && playOnAwake) {
        Play();
    } else if (resumeOnEnable_) {
        resumeOnEnable_ = false;
        Resume();
    }
}

void TimelinePlayer::OnDisable() {
    if (registered_) {
        world().Module<AnimationSystem>().Remove(*this);
        registered_ = false;
    }
    if (state_ == TimelinePlayState::Playing) {
        resumeOnEnable_ = true;
        // Set directly instead of through Pause, so `paused` is not raised.
        state_ = TimelinePlayState::Paused;
    }
}

void TimelinePlayer::OnDestroy() {
    if (registered_) {
        world().Module<AnimationSystem>().Remove(*this);
        registered_ = false;
    }
}

void TimelinePlayer::Play() {
    played_ = true;
    if (state_ == TimelinePlayState::Playing) return;
    state_ = TimelinePlayState::Playing;
    ++generation_;
    played.Raise(*this);
}

void TimelinePlayer::Pause() {
    if (state_ != TimelinePlayState::Playing) return;
    state_ = TimelinePlayState::Paused;
    ++generation_;
    paused.Raise(*this);
}

void TimelinePlayer::Resume() { Play(); }

void TimelinePlayer::Stop() {
    // Stopping a paused timeline already at 0 raises nothing.
    const bool wasActive = state_ == TimelinePlayState::Playing || time_ > 0;
    state_ = TimelinePlayState::Paused;
    time_ = 0;
    fresh_ = true;
    resumeOnEnable_ = false;
    ++generation_;
    if (wasActive) stopped.Raise(*this);
}

void TimelinePlayer::SetTime(float t) {
    time_ = std::clamp(t, 0.0f, std::max(0.0f, duration));
    fresh_ = false;
    ++generation_;
}

void TimelinePlayer::Tick(const Time& time) {
    if (state_ != TimelinePlayState::Playing) return;
    switch (timeUpdateMode) {
        case TimelineUpdateMode::GameTime: Step(time.deltaTime); break;
        case TimelineUpdateMode::UnscaledGameTime: Step(time.unscaledDeltaTime); break;
        case TimelineUpdateMode::Manual: break;
    }
}

void TimelinePlayer::Step(float dt) {
    // Returns before fresh_ is cleared, so a rejected step keeps the signals at the start time
    // due.
    if (dt < 0) return;
    const unsigned gen = generation_;
    const float from = time_;
    const bool inclusive = fresh_;
    fresh_ = false;
    float to = time_ + dt;
    if (to < duration) {
        // The clock moves before signals fire, so a receiver's SetTime is not overwritten
        // afterwards.
        time_ = to;
        FireBetween(from, to, inclusive);
        return;
    }
    // Reached the end.
    FireBetween(from, duration, inclusive);
    if (gen != generation_) return;
    switch (wrapMode) {
        // The state stays Playing under Hold.
        case TimelineWrapMode::Hold: time_ = duration; break;
        case TimelineWrapMode::None: Stop(); break;
        case TimelineWrapMode::Loop: {
            if (duration <= 0) {
                time_ = 0;
                break;
            }
            // With duration 2, time 1.5 and dt 3, to is 4.5: the tail up to 2 fires, one whole
            // pass fires, and time ends at 0.5.
            to -= duration;
            while (to >= duration && gen == generation_) {
                FireBetween(0, duration, true);
                to -= duration;
            }
            if (gen != generation_) return;
            time_ = to;
            FireBetween(0, to, true);
            break;
        }
    }
}

void TimelinePlayer::FireBetween(float from, float to, bool inclusive) {
    const unsigned gen = generation_;
    // Copied: a receiver may change the list.
    std::vector<TimelineSignal> due;
    // An exclusive start keeps a signal on the boundary between two steps from firing twice.
    for (const TimelineSignal& s : signals)
        if ((inclusive ? s.time >= from : s.time > from) && s.time <= to) due.push_back(s);
    // Signals with equal times keep their list order.
    std::stable_sort(due.begin(), due.end(),
                     [](const TimelineSignal& a, const TimelineSignal& b) { return a.time < b.time; });
    for (const TimelineSignal& s : due) {
        // No receiver means this object; one that yields null skips the message, yet signalRaised
        // is still raised.
        GameObject* target = s.receiver ? s.receiver->get() : &gameObject();
        if (target) target->SendMessage(s.message);
        signalRaised.Raise(s);
        if (gen != generation_) return;
    }
}

}  // namespace platform
