#include <gtest/gtest.h>

#include "platform/math/color.h"
#include "platform/math/color32.h"
#include "platform/math/contrast.h"

namespace platform {
namespace {

TEST(MathColorHsv, RoundTrips) {
    const struct {
        Color rgb;
        float h, s, v;
    } cases[] = {
        {Color::Red(), 0, 1, 1},
        {Color::Green(), 1.0f / 3.0f, 1, 1},
        {Color::Blue(), 2.0f / 3.0f, 1, 1},
        {Color::Magenta(), 5.0f / 6.0f, 1, 1},
        {Color{0.5f, 0.25f, 0.25f}, 0, 0.5f, 0.5f},
        {Color::Gray(), 0, 0, 0.5f},
        {Color::Black(), 0, 0, 0},
    };
    for (const auto& c : cases) {
        float h = -1, s = -1, v = -1;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f);
        EXPECT_NEAR(s, c.s, 1e-5f);
        EXPECT_NEAR(v, c.v, 1e-5f);
        EXPECT_EQ(Color::HSVToRGB(h, s, v), c.rgb);
    }
    EXPECT_EQ(Color::HSVToRGB(1.0f, 1, 1), Color::Red());  // hue wraps
    EXPECT_EQ(Color::HSVToRGB(0, 0, 2, false), Color::White());
}

TEST(MathColorHex, ParsesAndFormats) {
    const struct {
        const char* text;
        Color color;
    } good[] = {
        {"#FF0000", Color::Red()},
        {"00ff00", Color::Green()},
        {"#0000FF80", Color{0, 0, 1, 128 / 255.0f}},
        {"#f0f", Color::Magenta()},
        {"#0000", Color::Clear()},
    };
    for (const auto& c : good) {
        const auto parsed = Color::ParseHex(c.text);
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(*parsed, c.color) << c.text;
    }
    for (const char* bad : {"", "#", "#12345", "#GG0000", "#FF00001", "red"}) {
        EXPECT_FALSE(Color::ParseHex(bad).has_value()) << bad;
    }
    EXPECT_EQ((Color{1, 0.5f, 0, 0.25f}).ToHexRGBA(), "FF800040");
    EXPECT_EQ(Color::ParseHex("#1A2B3C")->ToHexRGB(), "1A2B3C");
}

TEST(MathColor, ArithmeticAndHelpers) {
    EXPECT_EQ(Color::Red() + Color::Green(), (Color{1, 1, 0, 2}));
    EXPECT_EQ(Color::White() * 0.5f, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 2.0f), Color::White());
    EXPECT_EQ(Color::Red().Alpha(0.3f), (Color{1, 0, 0, 0.3f}));
    EXPECT_FLOAT_EQ(Color::White().grayscale(), 1.0f);
    EXPECT_FLOAT_EQ(Color::Green().grayscale(), 0.587f);
}

// Known figures of the luminance contrast: grey 0x777777 on white sits just under
// the readable line, 0x767676 just over it.
TEST(MathColorContrast, RatiosOfKnownPairs) {
    const struct {
        Color a, b;
        float ratio;
    } cases[] = {
        {Color::Black(), Color::White(), 21.0f},
        {Color::White(), Color::Black(), 21.0f},  // order does not matter
        {Color::Gray(), Color::Gray(), 1.0f},
        {Color(0x77 / 255.0f, 0x77 / 255.0f, 0x77 / 255.0f), Color::White(), 4.48f},
        {Color(0x76 / 255.0f, 0x76 / 255.0f, 0x76 / 255.0f), Color::White(), 4.54f},
        {Color::Red(), Color::White(), 4.0f},
        {Color(2, -1, 0.5f), Color(1, 0, 0.5f), 1.0f},  // out-of-range channels clamp
    };
    for (const auto& c : cases) EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01f) << c.a.ToHexRGB();
    EXPECT_LT(ContrastRatio({0.47f, 0.47f, 0.47f}, Color::White()), kReadableContrast);
    EXPECT_NEAR(RelativeLuminance(Color::Green()), 0.7152f, 1e-5f);
}

TEST(MathColorContrast, OverBlendsByTheTopAlpha) {
    EXPECT_EQ(Over(Color(0, 0, 0, 0.6f), Color::White()), Color(0.4f, 0.4f, 0.4f, 1));
    EXPECT_EQ(Over(Color(1, 0, 0, 1), Color::Blue()), Color::Red());
    EXPECT_EQ(Over(Color(1, 0, 0, 0), Color::Blue()), Color::Blue());
}

TEST(MathColor32, ConvertsWithClampAndRounding) {
    const Color32 c = Color{1.5f, 0.5f, -1.0f, 0.2f};
    EXPECT_EQ(c, (Color32{255, 128, 0, 51}));
    EXPECT_EQ(static_cast<Color>(Color32{255, 0, 51, 255}), (Color{1, 0, 0.2f, 1}));
    EXPECT_EQ(Color32::Lerp(Color32{0, 0, 0, 0}, Color32{255, 100, 10, 200}, 0.5f),
              (Color32{127, 50, 5, 100}));
    EXPECT_EQ(Color32::LerpUnclamped(Color32{0, 0, 0, 0}, Color32{200, 200, 200, 200}, 2.0f),
              (Color32{255, 255, 255, 255}));
}

}  // namespace
}  // namespace platform
