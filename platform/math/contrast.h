#pragma once

#include "platform/math/color.h"

namespace platform {

// Legibility arithmetic on colours as they reach the screen (components read as
// sRGB, the way the window draws them).

// Relative luminance, 0 for black to 1 for white.
[[nodiscard]] float RelativeLuminance(const Color& c);

// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
// Texts a person must read need at least kReadableContrast against what lies under them.
[[nodiscard]] float ContrastRatio(const Color& a, const Color& b);
inline constexpr float kReadableContrast = 4.5f;

// `top` drawn with its alpha over the opaque `bottom`; the result is opaque.
[[nodiscard]] Color Over(const Color& top, const Color& bottom);

}  // namespace platform
