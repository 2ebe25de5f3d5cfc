#include <gtest/gtest.h>

#include "content/palette.h"
#include "platform/math/contrast.h"

namespace content {
namespace {

using platform::Color;

// Each role's text against the surface it is written on, as the screens pair them.
TEST(Palette, EveryTextRoleReadsOnItsSurface) {
    const Color overLevel = platform::Over(Palette::shade, Color::White());  // the lightest a shaded level gets
    const struct {
        const char* pair;
        Color text, surface;
    } cases[] = {
        {"text on panel", Palette::textOnDark, Palette::panel},
        {"text on inset", Palette::textOnDark, Palette::panelInset},
        {"text on secondary", Palette::textOnDark, Palette::secondaryButton},
        {"text on disabled", Palette::textOnDark, Palette::disabled},
        {"text on primary", Palette::textOnLight, Palette::primaryButton},
        {"text on icon", Palette::textOnLight, Palette::icon},
        {"icon on panel", Palette::icon, Palette::panel},
        {"player on panel", Palette::playerSide, Palette::panel},
        {"enemy on panel", Palette::enemySide, Palette::panel},
        {"text on shade", Palette::textOnDark, overLevel},
    };
    for (const auto& c : cases)
        EXPECT_GE(platform::ContrastRatio(c.text, c.surface), platform::kReadableContrast) << c.pair;
}

TEST(Palette, TextOnPicksTheReadableOne) {
    for (const Color surface : {Palette::panel, Palette::primaryButton, Palette::secondaryButton, Palette::disabled,
                                Palette::icon, Palette::playerSide, Palette::enemySide, Color::White(), Color::Black()})
        EXPECT_GE(platform::ContrastRatio(Palette::TextOn(surface), surface), platform::kReadableContrast)
            << surface.ToHexRGB();
    // A disabled control must not look like a primary one.
    EXPECT_GT(platform::ContrastRatio(Palette::disabled, Palette::primaryButton), 2.0f);
}

}  // namespace
}  // namespace content
