#pragma once

#include <string>

#include "platform/animation/wrap_mode.h"

namespace platform {

// Play state of one clip of an Animation component.
struct AnimationState {
    std::string name;
    float length = 0;
    float time = 0;  // seconds
    float speed = 1;
    float weight = 0;
    bool enabled = false;  // playing
    WrapMode wrapMode = WrapMode::Default;

    [[nodiscard]] float normalizedTime() const { return length > 0 ? time / length : 0.0f; }
    void SetNormalizedTime(float t) { time = t * length; }
};

}  // namespace platform
