#pragma once

#include "platform/math/color.h"

namespace content {

// The game's colours by role. Images without a picture draw as rectangles in
// these colours, so every screen built under content/ takes its colours from
// here; the window tests check each text against what its role lies on.
// 0xRRGGBB as the screen shows it.
constexpr platform::Color Hex(unsigned rgb, float a = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, a};
}

struct Palette {
    // Window and panel bodies; texts on them are `textOnDark`.
    static constexpr platform::Color panel = Hex(0x232A3B);
    // A lighter card inside a panel (a sector, a slot, a row); texts on it are `textOnDark`.
    static constexpr platform::Color panelInset = Hex(0x364159);
    // The shade behind a popup, over the level.
    static constexpr platform::Color shade = Hex(0x000000, 0.6f);
    // The one action a screen is about (Accept, Start, Buy, next); texts on it are `textOnLight`.
    static constexpr platform::Color primaryButton = Hex(0xF2B632);
    // Other actions (Terms, restart, close, the developer tools); texts on it are `textOnDark`.
    static constexpr platform::Color secondaryButton = Hex(0x2E64A8);
    // A control that cannot be pressed now; texts on it are `textOnDark`.
    static constexpr platform::Color disabled = Hex(0x555A63);
    // Drawn icons (coins, keys, the tutorial hand, arrows), on panels and over the level.
    static constexpr platform::Color icon = Hex(0xFFD24A);
    static constexpr platform::Color textOnDark = Hex(0xF4F4F6);
    static constexpr platform::Color textOnLight = Hex(0x16181D);
    // The two sides of a fight: power labels, health bars, hit flashes.
    static constexpr platform::Color playerSide = Hex(0x5AA0FF);
    static constexpr platform::Color enemySide = Hex(0xFF7468);
    // The merge board's cells on the grey floor: free, taken by an archer, and
    // the marker under a held archer where it may drop and where it may not.
    static constexpr platform::Color cellFree = Hex(0xC9D6E8);
    static constexpr platform::Color cellTaken = Hex(0x2A2F3A);
    static constexpr platform::Color dropTarget = Hex(0x49D66B);
    static constexpr platform::Color dropBlocked = Hex(0xF0493C);
    // The lobby's level strip: levels passed, the level to play, levels still
    // locked, the group's boss; the chest and hard-level marks on them.
    static constexpr platform::Color stepPassed = Hex(0x3FA85A);
    static constexpr platform::Color stepCurrent = Hex(0xF2B632);
    static constexpr platform::Color stepLocked = Hex(0x555A63);
    static constexpr platform::Color stepBoss = Hex(0xC8453B);
    static constexpr platform::Color chestMark = Hex(0x7A4A1E);
    static constexpr platform::Color hardMark = Hex(0x16181D);

    // The text colour of the two that reads better on `background`.
    [[nodiscard]] static platform::Color TextOn(const platform::Color& background);
};

}  // namespace content
