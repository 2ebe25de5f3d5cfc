/*
 * A float colour with component-wise arithmetic, interpolation, and conversions to vectors, HSV
 * and hex text. The arithmetic treats alpha like any other channel and clamps nothing, so sums may
 * leave 0..1 until a caller or a conversion to bytes clamps them. The binary operators are built
 * on the compound ones, and equality goes through Vector4.
 */
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/math/mathf.h"
#include "platform/math/vector4.h"

namespace platform {

// Linear RGBA, components nominally 0..1.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // A default colour is therefore opaque black, not transparent.
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    // Explicit, so a vector does not turn into a colour unnoticed in a call or an assignment.
    constexpr explicit Color(const Vector4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    [[nodiscard]] constexpr Vector4 ToVector4() const { return {r, g, b, a}; }

    [[nodiscard]] static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    [[nodiscard]] static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    [[nodiscard]] static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    [[nodiscard]] static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    [[nodiscard]] static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    // Slightly warm yellow, not pure (1, 1, 0).
    [[nodiscard]] static constexpr Color Yellow() {
        return {1.0f, 0.921568632f, 0.0156862754f, 1.0f};
    }
    [[nodiscard]] static constexpr Color Cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    [[nodiscard]] static constexpr Color Magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    [[nodiscard]] static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    [[nodiscard]] static constexpr Color Grey() { return Gray(); }
    // Black with zero alpha, so it differs from Black() only in `a`.
    [[nodiscard]] static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // Order is r, g, b, a for 0 to 3; any other index throws std::out_of_range.
    [[nodiscard]] constexpr float& operator[](int i) {
        switch (i) {
            case 0:
                return r;
            case 1:
                return g;
            case 2:
                return b;
            case 3:
                return a;
            default:
                throw std::out_of_range("Color index");
        }
    }
    [[nodiscard]] constexpr float operator[](int i) const {
        // Reuses the mutable overload to keep one index table. The cast is used only to read, as
        // the value is returned as a copy.
        return const_cast<Color&>(*this)[i];
    }

    // Perceived brightness (Rec. 601 weights).
    [[nodiscard]] constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    // Alpha is left out; a result above 1 shows that the colour exceeds the nominal range.
    [[nodiscard]] constexpr float maxColorComponent() const { return Mathf::Max({r, g, b}); }
    // Same colour, other alpha.
    [[nodiscard]] constexpr Color Alpha(float alpha) const { return {r, g, b, alpha}; }

    // Extrapolates when t lies outside 0..1: from red 0.2 to 0.6, t = 2 gives 1.0. Alpha is
    // interpolated separately and the channels are not weighted by it.
    [[nodiscard]] static constexpr Color LerpUnclamped(const Color& x, const Color& y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                x.a + (y.a - x.a) * t};
    }
    // Clamping t first means the result stays between the two inputs on every channel.
    [[nodiscard]] static constexpr Color Lerp(const Color& x, const Color& y, float t) {
        return LerpUnclamped(x, y, Mathf::Clamp01(t));
    }

    // h, s, v in 0..1; alpha 1. With hdr off the result is clamped to 0..1.
    [[nodiscard]] static Color HSVToRGB(float h, float s, float v, bool hdr = true);
    // Writes the results through h, s and v; the alpha of `rgb` is not reported, and HSVToRGB
    // returns 1 for it. Greys give h = 0 and s = 0, so their hue does not survive a round trip.
    static void RGBToHSV(const Color& rgb, float& h, float& s, float& v);

    // "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (the '#' optional); nullopt when malformed.
    [[nodiscard]] static std::optional<Color> ParseHex(std::string_view text);
    // "RRGGBB" / "RRGGBBAA", upper case, no '#'.
    [[nodiscard]] std::string ToHexRGB() const;
    [[nodiscard]] std::string ToHexRGBA() const;

    // Alpha is added too: two opaque colours sum to an alpha of 2.
    constexpr Color& operator+=(const Color& o) {
        r += o.r;
        g += o.g;
        b += o.b;
        a += o.a;
        return *this;
    }
    constexpr Color& operator-=(const Color& o) {
        r -= o.r;
        g -= o.g;
        b -= o.b;
        a -= o.a;
        return *this;
    }
    constexpr Color& operator*=(const Color& o) {
        r *= o.r;
        g *= o.g;
        b *= o.b;
        a *= o.a;
        return *this;
    }
    // Scales alpha along with the rest, so White() * 0.5f is also half transparent. Follow it with
    // Alpha() when only the brightness should change.
    constexpr Color& operator*=(float s) {
        r *= s;
        g *= s;
        b *= s;
        a *= s;
        return *this;
    }
    // A zero divisor is not caught and gives infinities or NaN, as float division does.
    constexpr Color& operator/=(float s) {
        r /= s;
        g /= s;
        b /= s;
        a /= s;
        return *this;
    }
};

// `x` is taken by value, so the compound operator changes a copy and the caller's colour stays as
// it was.
[[nodiscard]] constexpr Color operator+(Color x, const Color& y) {
    return x += y;
}
[[nodiscard]] constexpr Color operator-(Color x, const Color& y) {
    return x -= y;
}
[[nodiscard]] constexpr Color operator*(Color x, const Color& y) {
    return x *= y;
}
[[nodiscard]] constexpr Color operator*(Color x, float s) {
    return x *= s;
}
[[nodiscard]] constexpr Color operator*(float s, Color x) {
    return x *= s;
}
[[nodiscard]] constexpr Color operator/(Color x, float s) {
    return x /= s;
}
// Approximate, like vectors.
[[nodiscard]] constexpr bool operator==(const Color& x, const Color& y) {
    // Any tolerance comes from the Vector4 comparison, and alpha counts as well.
    return x.ToVector4() == y.ToVector4();
}
[[nodiscard]] constexpr bool operator!=(const Color& x, const Color& y) {
    return !(x == y);
}

}  // namespace platform
