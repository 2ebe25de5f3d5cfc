#pragma once

#include <string_view>

namespace platform {

// A snapshot of a layer's current (or next) state. All zero when there is none.
struct AnimatorStateInfo {
    int shortNameHash = 0;  // of the state name
    int fullPathHash = 0;   // of "Layer.State"
    int nameHash = 0;       // same as fullPathHash
    int tagHash = 0;
    float normalizedTime = 0;  // whole part: loops done; keeps rising past 1 when not looping
    float length = 0;          // seconds for one pass at the current speed
    float speed = 0;
    float speedMultiplier = 1;
    bool loop = false;

    [[nodiscard]] bool IsName(std::string_view name) const;
    [[nodiscard]] bool IsTag(std::string_view tag) const;
};

}  // namespace platform
