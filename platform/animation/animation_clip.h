#pragma once

#include <string>
#include <vector>

#include "platform/animation/animation_event.h"
#include "platform/animation/wrap_mode.h"

namespace platform {

// What the game needs of an animation clip without drawing it: its length,
// how it wraps and its events.
struct AnimationClip {
    std::string name;
    float length = 1;  // seconds at speed 1
    WrapMode wrapMode = WrapMode::Once;
    std::vector<AnimationEvent> events;

    [[nodiscard]] bool isLooping() const noexcept {
        return wrapMode == WrapMode::Loop || wrapMode == WrapMode::PingPong;
    }
};

}  // namespace platform
