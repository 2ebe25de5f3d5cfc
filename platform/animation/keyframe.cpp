/*
 * Converts keyframes to and from JSON objects with four named numbers.
 */
#include "platform/animation/keyframe.h"

#include <nlohmann/json.hpp>

namespace platform {

void to_json(nlohmann::json& j, const Keyframe& k) {
    j = nlohmann::json{{"time", k.time}, {"value", k.value}, {"inTangent", k.inTangent}, {"outTangent", k.outTangent}};
}

void from_json(const nlohmann::json& j, Keyframe& k) {
    // An absent key reads as 0, but a non-numeric value throws.
    k.time = j.value("time", 0.0f);
    k.value = j.value("value", 0.0f);
    k.inTangent = j.value("inTangent", 0.0f);
    k.outTangent = j.value("outTangent", 0.0f);
}

}  // namespace platform
