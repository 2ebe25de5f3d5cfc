#pragma once

#include <nlohmann/json_fwd.hpp>

namespace platform {

// One key of an authored curve. Tangents are slopes (value per unit of time);
// an infinite tangent makes the segment a step.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

void to_json(nlohmann::json& j, const Keyframe& k);
void from_json(const nlohmann::json& j, Keyframe& k);

}  // namespace platform
