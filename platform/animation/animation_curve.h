#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/animation/keyframe.h"
#include "platform/animation/wrap_mode.h"

namespace platform {

// A float over time, authored as keys joined by cubic Hermite segments. Used as
// a tween ease and by game data (speed curves, falloffs).
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    [[nodiscard]] static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    [[nodiscard]] static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    [[nodiscard]] static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // An empty curve reads 0; one key reads its value everywhere.
    [[nodiscard]] float Evaluate(float time) const;

    // Keeps keys sorted by time; returns the new key's index, or -1 when a key
    // already sits at that time.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0, 0}); }
    int MoveKey(int index, const Keyframe& key);
    void RemoveKey(int index);

    [[nodiscard]] const std::vector<Keyframe>& keys() const noexcept { return keys_; }
    void SetKeys(std::vector<Keyframe> keys);
    [[nodiscard]] int length() const noexcept { return static_cast<int>(keys_.size()); }
    [[nodiscard]] const Keyframe& operator[](int index) const { return keys_.at(index); }

    WrapMode preWrapMode = WrapMode::ClampForever;
    WrapMode postWrapMode = WrapMode::ClampForever;

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

private:
    [[nodiscard]] float EvaluateInside(float time) const;
    std::vector<Keyframe> keys_;
};

// {"keys": [{"time", "value", "inTangent", "outTangent"}...], "preWrapMode", "postWrapMode"};
// a bare array of keys is read as well.
void to_json(nlohmann::json& j, const AnimationCurve& c);
void from_json(const nlohmann::json& j, AnimationCurve& c);

}  // namespace platform
