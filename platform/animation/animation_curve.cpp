/*
 * Keeps a curve as time-sorted keys and reads it by cubic Hermite interpolation. Keys change
 * through SetKeys, AddKey and RemoveKey, which preserve the order that the binary searches rely
 * on. Evaluate first brings the time into the keyed range by the wrap modes, then EvaluateInside
 * blends the two keys around it. Loading from JSON also goes through SetKeys, so stored keys may
 * come in any order.
 */
#include "platform/animation/animation_curve.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/math/mathf.h"

namespace platform {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe{timeStart, valueStart, 0, 0}});
    // Giving both inner tangents the slope of the chord makes the Hermite segment a straight line.
    // Equal times have returned above, since they would divide by zero here.
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({Keyframe{timeStart, valueStart, 0, slope}, Keyframe{timeEnd, valueEnd, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe{timeStart, valueStart, 0, 0}});
    return AnimationCurve({Keyframe{timeStart, valueStart, 0, 0}, Keyframe{timeEnd, valueEnd, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe{timeStart, value, 0, 0}});
    return AnimationCurve({Keyframe{timeStart, value, 0, 0}, Keyframe{timeEnd, value, 0, 0}});
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    // Stable, so keys that share a time keep their given order; unlike AddKey, this does not
    // reject them.
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    keys_ = std::move(keys);
}

int AnimationCurve::AddKey(const Keyframe& key) {
    auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (it != keys_.end() && it->time == key.time) return -1;
    it = keys_.insert(it, key);
    return static_cast<int>(it - keys_.begin());
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    // Removed first so the key cannot collide with itself when its time is unchanged. The new time
    // decides the place, so the returned index may differ from the old one.
    RemoveKey(index);
    return AddKey(key);
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) return;
    keys_.erase(keys_.begin() + index);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (keys_.size() == 1) return keys_.front().value;
    const float first = keys_.front().time;
    const float last = keys_.back().time;
    const float span = last - first;
    if (span <= 0) return keys_.front().value;
    // A time exactly on the last key counts as inside and is not wrapped. With keys at 0 and 2 and
    // Loop after the end, time 5 reads as 1.
    const WrapMode mode = time < first ? preWrapMode : (time > last ? postWrapMode : WrapMode::ClampForever);
    switch (mode) {
        case WrapMode::Loop: time = first + Mathf::Repeat(time - first, span); break;
        case WrapMode::PingPong: time = first + Mathf::PingPong(time - first, span); break;
        default: time = Mathf::Clamp(time, first, last); break;
    }
    return EvaluateInside(time);
}

float AnimationCurve::EvaluateInside(float time) const {
    auto hi = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    if (hi == keys_.end()) return keys_.back().value;
    if (hi == keys_.begin()) return keys_.front().value;
    const Keyframe& a = *(hi - 1);
    const Keyframe& b = *hi;
    const float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    // An infinite tangent makes a step: the left value holds until the time reaches the right key,
    // when the search moves on to the next segment.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    const float u = (time - a.time) / dt;
    const float u2 = u * u;
    const float u3 = u2 * u;
    const float h00 = 2 * u3 - 3 * u2 + 1;
    const float h10 = u3 - 2 * u2 + u;
    const float h01 = -2 * u3 + 3 * u2;
    const float h11 = u3 - u2;
    // Tangents are slopes over time, so dt converts them to slopes over u. An ease from 0 to 1 at
    // u = 0.25 gives h01 = 0.15625.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

void to_json(nlohmann::json& j, const AnimationCurve& c) {
    j = nlohmann::json{{"keys", c.keys()},
                       {"preWrapMode", static_cast<int>(c.preWrapMode)},
                       {"postWrapMode", static_cast<int>(c.postWrapMode)}};
}

void from_json(const nlohmann::json& j, AnimationCurve& c) {
    if (j.is_array()) {
        // A bare array carries no wrap modes, so those already in the curve stay.
        c.SetKeys(j.get<std::vector<Keyframe>>());
        return;
    }
    c.SetKeys(j.value("keys", std::vector<Keyframe>{}));
    c.preWrapMode = static_cast<WrapMode>(j.value("preWrapMode", static_cast<int>(WrapMode::ClampForever)));
    c.postWrapMode = static_cast<WrapMode>(j.value("postWrapMode", static_cast<int>(WrapMode::ClampForever)));
}

}  // namespace platform
