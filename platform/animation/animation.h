#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/animation/animation_state.h"
#include "platform/animation/wrap_mode.h"
#include "platform/core/component.h"
#include "platform/core/event.h"

namespace platform {

struct Time;

// Plays named clips without a state machine. A clip that ends in Once mode
// stops and rewinds; ClampForever holds its end and keeps playing; Loop and
// PingPong go on. Events of a clip are sent as messages to the object's
// components. Disabling stops every clip.
class Animation final : public Component {
public:
    std::string clip;  // the default clip
    bool playAutomatically = true;  // play the default clip when enabled
    bool animatePhysics = false;    // step on physics steps
    WrapMode wrapMode = WrapMode::Default;  // for clips whose own mode is Default

    void AddClip(AnimationClip clip, std::string name = {});
    void RemoveClip(std::string_view name);
    [[nodiscard]] int GetClipCount() const noexcept { return static_cast<int>(clips_.size()); }
    [[nodiscard]] const AnimationClip* GetClip(std::string_view name) const;

    // Stops the others; a clip already playing keeps its time. False when unknown.
    bool Play(std::string_view name);
    bool Play() { return Play(clip); }
    // Fades the others out over fadeLength seconds while this one plays.
    void CrossFade(std::string_view name, float fadeLength = 0.3f);
    void Stop();
    void Stop(std::string_view name);
    void Rewind();
    void Rewind(std::string_view name);
    // Applies the current times (nothing to draw; kept so callers read the same).
    void Sample() {}

    [[nodiscard]] bool IsPlaying(std::string_view name) const;
    [[nodiscard]] bool isPlaying() const;
    [[nodiscard]] AnimationState* GetState(std::string_view name);
    [[nodiscard]] const AnimationState* GetState(std::string_view name) const;

    Event<const AnimationEvent&> eventFired;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Internal: from the AnimationSystem; also a manual step.
    void Tick(const Time& time, bool physicsStep);
    void Step(float dt);

private:
    struct Entry {
        AnimationClip clip;
        AnimationState state;
        float fadeRate = 0;  // weight per second; below zero fades out
    };
    [[nodiscard]] Entry* Find(std::string_view name);
    [[nodiscard]] const Entry* Find(std::string_view name) const;
    [[nodiscard]] WrapMode ModeOf(const Entry& e) const;
    void StepEntry(Entry& e, float dt);
    void Fire(const Entry& e, float from, float to, bool inclusive);

    std::vector<Entry> clips_;
    bool registered_ = false;
    unsigned generation_ = 0;
};

}  // namespace platform
