/*
 * Defines a gradient as two independent key lists that callers fill directly and Evaluate reads.
 */
#pragma once

#include <vector>

#include "platform/math/color.h"

namespace platform {

// Colour and alpha keys over 0..1, blended linearly.
struct Gradient {
    struct ColorKey {
        Color color;
        float time;
    };
    struct AlphaKey {
        float alpha;
        float time;
    };
    // With the alpha keys below, an untouched gradient is opaque white throughout.
    std::vector<ColorKey> colorKeys{{Color::White(), 0}, {Color::White(), 1}};
    std::vector<AlphaKey> alphaKeys{{1, 0}, {1, 1}};

    [[nodiscard]] Color Evaluate(float time) const;
};

}  // namespace platform
