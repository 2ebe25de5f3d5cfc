/*
 * A colour packed into four bytes, with implicit conversion to and from the float Color.
 * Converting from Color rounds to the nearest byte, while interpolation works directly on bytes
 * and truncates, so the two paths can differ by one step.
 */
#pragma once

#include <cstdint>

#include "platform/math/color.h"
#include "platform/math/mathf.h"

namespace platform {

// 8 bits per channel.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    // Zero here makes a default Color32 fully transparent, whereas a default Color is opaque.
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_) {}
    // Implicit both ways; channels are clamped to 0..1 then rounded.
    Color32(const Color& c)  // NOLINT(google-explicit-constructor)
        : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
    constexpr operator Color() const {  // NOLINT(google-explicit-constructor)
        // Dividing by 255 maps 255 to exactly 1, and converting back restores the same byte.
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    [[nodiscard]] static Color32 LerpUnclamped(const Color32& x, const Color32& y, float t) {
        return {Mix(x.r, y.r, t), Mix(x.g, y.g, t), Mix(x.b, y.b, t), Mix(x.a, y.a, t)};
    }
    [[nodiscard]] static Color32 Lerp(const Color32& x, const Color32& y, float t) {
        return LerpUnclamped(x, y, Mathf::Clamp01(t));
    }

  private:
    static std::uint8_t ToByte(float f) {
        // The clamp must precede the cast, because converting an out-of-range float to an integer
        // type is undefined. 0.5 gives 127.5, which rounds to 128.
        return static_cast<std::uint8_t>(Mathf::Round(Mathf::Clamp01(f) * 255.0f));
    }
    // Truncates towards zero; clamps so unclamped t cannot wrap around.
    static std::uint8_t Mix(std::uint8_t from, std::uint8_t to, float t) {
        // `to - from` is computed as int, so fading downwards gives a proper negative step. From 0
        // to 255 at t = 0.5 this is 127.5, stored as 127.
        const float v = static_cast<float>(from) + static_cast<float>(to - from) * t;
        return static_cast<std::uint8_t>(Mathf::Clamp(v, 0.0f, 255.0f));
    }
};

[[nodiscard]] constexpr bool operator==(const Color32& x, const Color32& y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}
[[nodiscard]] constexpr bool operator!=(const Color32& x, const Color32& y) {
    return !(x == y);
}

}  // namespace platform
