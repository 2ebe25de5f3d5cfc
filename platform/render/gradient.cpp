/*
 * Evaluates colour and alpha from separate key lists, so the two may have different key times and
 * counts.
 */
#include "platform/render/gradient.h"

#include <algorithm>

namespace platform {

namespace {
template <class K, class V, class Get>
V Sample(const std::vector<K>& keys, float t, V fallback, Get get) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return get(keys.front());
    // Finds the first key at or after t, so keys must be in ascending time. With alpha 1 at 0 and
    // 0 at 1, t = 0.25 gives 0.75.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            const float span = keys[i].time - keys[i - 1].time;
            const float f = span > 0 ? (t - keys[i - 1].time) / span : 1;
            return get(keys[i - 1]) + (get(keys[i]) - get(keys[i - 1])) * f;
        }
    }
    return get(keys.back());
}
}  // namespace

Color Gradient::Evaluate(float time) const {
    time = std::clamp(time, 0.0f, 1.0f);
    Color c = Sample(colorKeys, time, Color::White(), [](const ColorKey& k) { return k.color; });
    // Replaces whatever alpha the colour keys carried.
    c.a = Sample(alphaKeys, time, 1.0f, [](const AlphaKey& k) { return k.alpha; });
    return c;
}

}  // namespace platform
