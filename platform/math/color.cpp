/*
 * Converts colours between RGB, HSV and hex text. The HSV pair splits the hue circle into six
 * sectors and each function undoes the other's mapping. Parsing turns hex digits into channels
 * through HexDigit, while both writers share ToByte, so they clamp and round alike.
 */
#include "platform/math/color.h"

#include <cmath>
#include <cstdio>

namespace platform {

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    Color c = White();
    // Without saturation the hue has no effect and the result is a grey of brightness `v`.
    if (s == 0.0f) {
        c.r = c.g = c.b = v;
    } else if (v == 0.0f) {
        c.r = c.g = c.b = 0.0f;
    } else {
        // Dropping the whole part wraps the hue, so 1.25 and -0.75 both act as 0.25.
        const float scaled = (h - std::floor(h)) * 6.0f;
        const int sector = static_cast<int>(std::floor(scaled));
        // Position inside the sector. For h = 0.25, s = 1, v = 1, scaled is 1.5, so sector is 1, f
        // is 0.5, q is 0.5, and the colour is (0.5, 1, 0).
        const float f = scaled - static_cast<float>(sector);
        const float p = v * (1.0f - s);
        const float q = v * (1.0f - s * f);
        const float t = v * (1.0f - s * (1.0f - f));
        switch (sector) {
            case 0:
                c = {v, t, p};
                break;
            case 1:
                c = {q, v, p};
                break;
            case 2:
                c = {p, v, t};
                break;
            case 3:
                c = {p, q, v};
                break;
            case 4:
                c = {t, p, v};
                break;
            default:
                c = {v, p, q};
                break;
        }
    }
    // With hdr on, a `v` above 1 passes through and leaves channels above 1.
    if (!hdr) {
        c.r = Mathf::Clamp01(c.r);
        c.g = Mathf::Clamp01(c.g);
        c.b = Mathf::Clamp01(c.b);
    }
    c.a = 1.0f;
    return c;
}

void Color::RGBToHSV(const Color& rgb, float& h, float& s, float& v) {
    const float max = Mathf::Max({rgb.r, rgb.g, rgb.b});
    const float min = Mathf::Min({rgb.r, rgb.g, rgb.b});
    const float delta = max - min;
    v = max;
    // Black and greys have no defined hue; leaving here also avoids dividing by a zero delta or
    // max.
    if (max <= 0.0f || delta <= 0.0f) {
        h = 0.0f;
        s = 0.0f;
        return;
    }
    s = delta / max;
    float sector = 0.0f;
    // The largest channel picks the third of the circle, and the other two give the offset from
    // its middle. (0.5, 1, 0) gives 2 - 0.5 = 1.5 sectors, so h = 0.25.
    if (max == rgb.r) {
        sector = (rgb.g - rgb.b) / delta;
    } else if (max == rgb.g) {
        sector = 2.0f + (rgb.b - rgb.r) / delta;
    } else {
        sector = 4.0f + (rgb.r - rgb.g) / delta;
    }
    h = sector / 6.0f;
    // Hues just below red come out negative: (1, 0, 0.5) gives -0.083, stored as 0.917.
    if (h < 0.0f) h += 1.0f;
}

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // ParseHex takes a negative digit as the sign of malformed text.
    return -1;
}

}  // namespace

std::optional<Color> Color::ParseHex(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    const std::size_t n = text.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
    int digits[8] = {};
    for (std::size_t i = 0; i < n; ++i) {
        digits[i] = HexDigit(text[i]);
        if (digits[i] < 0) return std::nullopt;
    }
    // Alpha stays 1 when the text has only three or six digits.
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    const bool shortForm = n <= 4;
    const std::size_t count = shortForm ? n : n / 2;
    for (std::size_t i = 0; i < count; ++i) {
        // Short form doubles each digit: "f" means "ff".
        const int value = shortForm ? digits[i] * 17 : digits[2 * i] * 16 + digits[2 * i + 1];
        // "F80" yields 255, 136 and 0, so the channels are 1, 0.533 and 0.
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

namespace {

// The clamp keeps the result in 0..255, so %02X prints exactly two digits and the writers' fixed
// buffers are large enough. 0.5 becomes 127.5, which rounds to the even 128, "80".
int ToByte(float f) {
    return static_cast<int>(Mathf::Round(Mathf::Clamp01(f) * 255.0f));
}

}  // namespace

std::string Color::ToHexRGB() const {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", ToByte(r), ToByte(g), ToByte(b));
    return buf;
}

std::string Color::ToHexRGBA() const {
    char buf[10];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", ToByte(r), ToByte(g), ToByte(b), ToByte(a));
    return buf;
}

}  // namespace platform
