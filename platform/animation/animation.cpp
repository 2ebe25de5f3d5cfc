/*
 * Plays named clips by advancing each state's time and weight and sending the clip events passed
 * on the way. While enabled it is registered with AnimationSystem; Tick picks the right time step,
 * Step goes through the clips, StepEntry advances one and Fire sends its events. Event handlers
 * may call back into this class, so generation_ goes up when clips are added or removed or
 * playback is started or stopped, and the running loops compare it and leave.
 */
#include "platform/animation/animation.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/animation_system.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/math/mathf.h"

namespace platform {

void Animation::AddClip(AnimationClip c, std::string name) {
    ++generation_;
    if (!name.empty()) c.name = std::move(name);
    // Fire walks the events in stored order, so they must be in time order; the stable sort keeps
    // events of equal time as given.
    std::stable_sort(c.events.begin(), c.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    // A clip of the same name is replaced in place: only the length changes in its state, while
    // time, weight and wrap mode stay.
    if (Entry* e = Find(c.name)) {
        e->clip = std::move(c);
        e->state.length = e->clip.length;
        return;
    }
    Entry e;
    e.state.name = c.name;
    e.state.length = c.length;
    e.state.wrapMode = c.wrapMode;
    e.clip = std::move(c);
    clips_.push_back(std::move(e));
}

// Pointers got earlier from GetState or GetClip may dangle after this, so don't keep them across
// the call.
void Animation::RemoveClip(std::string_view name) {
    ++generation_;
    std::erase_if(clips_, [&](const Entry& e) { return e.clip.name == name; });
}

const AnimationClip* Animation::GetClip(std::string_view name) const {
    const Entry* e = Find(name);
    return e ? &e->clip : nullptr;
}

Animation::Entry* Animation::Find(std::string_view name) {
    auto it = std::find_if(clips_.begin(), clips_.end(), [&](const Entry& e) { return e.clip.name == name; });
    return it == clips_.end() ? nullptr : &*it;
}

const Animation::Entry* Animation::Find(std::string_view name) const {
    return const_cast<Animation*>(this)->Find(name);
}

// The state's own mode wins, then the component's, then Once: a Default state under a Loop
// component loops.
WrapMode Animation::ModeOf(const Entry& e) const {
    WrapMode m = e.state.wrapMode;
    if (m == WrapMode::Default) m = wrapMode;
    return m == WrapMode::Default ? WrapMode::Once : m;
}

// Cuts the other clips off at once. An unknown name returns false and leaves what plays untouched.
bool Animation::Play(std::string_view name) {
    Entry* target = Find(name);
    if (!target) return false;
    ++generation_;
    for (Entry& e : clips_) {
        if (&e == target) continue;
        e.state.enabled = false;
        e.state.time = 0;
        e.state.weight = 0;
        e.fadeRate = 0;
    }
    // A clip already running carries on: played again at 0.4 s, it stays at 0.4 s with full
    // weight.
    if (!target->state.enabled) target->state.time = 0;
    target->state.enabled = true;
    target->state.weight = 1;
    target->fadeRate = 0;
    return true;
}

void Animation::CrossFade(std::string_view name, float fadeLength) {
    Entry* target = Find(name);
    if (!target) return;
    // Also keeps the division below away from zero.
    if (fadeLength <= 0) {
        Play(name);
        return;
    }
    ++generation_;
    // Weight per second: a fade of 0.25 s gives 4, so a step of 0.1 s moves the weight by 0.4.
    const float rate = 1 / fadeLength;
    for (Entry& e : clips_) {
        if (&e == target || !e.state.enabled) continue;
        e.fadeRate = -rate;
    }
    // A target still fading out turns round from its present time and weight instead of starting
    // over.
    if (!target->state.enabled) {
        target->state.time = 0;
        target->state.weight = 0;
    }
    target->state.enabled = true;
    target->fadeRate = rate;
}

void Animation::Stop() {
    ++generation_;
    for (Entry& e : clips_) {
        e.state.enabled = false;
        e.state.time = 0;
        e.state.weight = 0;
        e.fadeRate = 0;
    }
}

void Animation::Stop(std::string_view name) {
    if (Entry* e = Find(name)) {
        ++generation_;
        e->state.enabled = false;
        e->state.time = 0;
        e->state.weight = 0;
        e->fadeRate = 0;
    }
}

// Only the time goes back; enabled clips keep playing, and their events at time 0 fire again on
// the next forward step.
void Animation::Rewind() {
    for (Entry& e : clips_) e.state.time = 0;
}

void Animation::Rewind(std::string_view name) {
    if (Entry* e = Find(name)) e->state.time = 0;
}

bool Animation::IsPlaying(std::string_view name) const {
    const Entry* e = Find(name);
    // A clip fading out still counts as playing until its weight reaches 0.
    return e && e->state.enabled;
}

bool Animation::isPlaying() const {
    return std::any_of(clips_.begin(), clips_.end(), [](const Entry& e) { return e.state.enabled; });
}

AnimationState* Animation::GetState(std::string_view name) {
    Entry* e = Find(name);
    return e ? &e->state : nullptr;
}

const AnimationState* Animation::GetState(std::string_view name) const {
    const Entry* e = Find(name);
    return e ? &e->state : nullptr;
}

void Animation::OnEnable() {
    if (!registered_) {
        world().Module<AnimationSystem>().Add(*this);
        registered_ = true;
    }
    if (playAutomatically && !clip.empty()) Play(clip);
}

void Animation::OnDisable() {
    if (registered_) {
        world().Module<AnimationSystem>().Remove(*this);
        registered_ = false;
    }
    // Raises generation_, so disabling from an event handler also ends the step in progress. A
    // later OnEnable starts the automatic clip from 0.
    Stop();
}

void Animation::OnDestroy() {
    if (registered_) {
        world().Module<AnimationSystem>().Remove(*this);
        registered_ = false;
    }
}

void Animation::Tick(const Time& time, bool physicsStep) {
    // The frame tick and the physics tick each pass here, but only the kind chosen by
    // animatePhysics advances the clips.
    if (physicsStep != animatePhysics) return;
    Step(physicsStep ? time.fixedDeltaTime : time.deltaTime);
}

void Animation::Step(float dt) {
    const unsigned gen = generation_;
    for (std::size_t i = 0; i < clips_.size(); ++i) {
        if (!clips_[i].state.enabled) continue;
        StepEntry(clips_[i], dt);
        // The handler may have changed clips_ itself, so the loop leaves before touching it again;
        // the clips after this one wait for the next step.
        if (gen != generation_) return;  // an event changed what plays
    }
}

void Animation::StepEntry(Entry& e, float dt) {
    AnimationState& s = e.state;
    // The weight moves before the time, so a clip whose fade ends here fires no more events.
    if (e.fadeRate != 0) {
        s.weight = std::clamp(s.weight + e.fadeRate * dt, 0.0f, 1.0f);
        if (e.fadeRate < 0 && s.weight <= 0) {
            s.enabled = false;
            s.time = 0;
            e.fadeRate = 0;
            return;
        }
        if (e.fadeRate > 0 && s.weight >= 1) e.fadeRate = 0;
    }
    const float from = s.time;
    s.time += dt * s.speed;
    // With no forward movement, as at speed 0, there are no events to pass and no end to reach.
    if (s.time <= from) return;
    const float length = std::max(s.length, 0.0f);
    const WrapMode mode = ModeOf(e);
    const unsigned gen = generation_;
    if (mode == WrapMode::Loop || mode == WrapMode::PingPong) {
        // The time of a looping clip isn't wrapped; it keeps growing and Fire works out the laps.
        // The last argument lets an event at time 0 fire on the first step.
        Fire(e, from, s.time, from == 0);
        return;
    }
    // Cut at the length, so an event exactly at the end still fires. A clip held past its end has
    // from beyond this limit and fires nothing more.
    Fire(e, from, std::min(s.time, length), from == 0);
    // Comes before s is used again, because a handler may have removed the entry it refers to.
    if (gen != generation_) return;
    if (s.time >= length && mode == WrapMode::Once) {
        s.enabled = false;
        s.time = 0;
        s.weight = 0;
    }
}

// Sends the events in (from, to], leaving out from because the step before has already sent those.
// Steps 0 to 0.1 and 0.1 to 0.2 send an event at 0.1 once.
void Animation::Fire(const Entry& e, float from, float to, bool inclusive) {
    if (e.clip.events.empty()) return;
    const unsigned gen = generation_;
    const float length = e.clip.length;
    const bool loop = ModeOf(e) == WrapMode::Loop || ModeOf(e) == WrapMode::PingPong;
    // A copy, because a handler may replace or remove the clip while ev is still in use.
    const std::vector<AnimationEvent> events = e.clip.events;
    // First and last lap touched. With length 1, going from 0.9 to 1.2 covers laps 0 and 1: an
    // event at 0.1 is skipped as 0.1 and sent as 1.1. A length of 0 stays on lap 0 and avoids the
    // division.
    const int first = loop && length > 0 ? static_cast<int>(std::floor(from / length)) : 0;
    const int last = loop && length > 0 ? static_cast<int>(std::floor(to / length)) : 0;
    for (int k = first; k <= last; ++k) {
        for (const AnimationEvent& ev : events) {
            const float at = static_cast<float>(k) * length + ev.time;
            if (!(inclusive ? at >= from : at > from) || at > to) continue;
            gameObject().SendMessage(ev.functionName);
            eventFired.Raise(ev);
            // Once a handler changes playback or turns the component off, the remaining events of
            // this step are dropped.
            if (gen != generation_ || !isActiveAndEnabled()) return;
        }
    }
}

}  // namespace platform
