// The skins tab's play: the build button held down over the looks until the
// count reads 0 or the tower is done, a finished tower applied, the skin ad
// tried again while the window has not taken it, then one opened skin's card.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "demo/skins_rules.h"

namespace {

using demo::InputEvent;
using demo::Screen;
using demo::ScreenElement;
using demo::SkinsRules;

struct Window {
    long bricks = 100;
    bool build = true;
    bool apply = false;
    bool ad = false;
    bool grid = false;

    [[nodiscard]] Screen Show(float time) const {
        Screen s;
        s.width = 1080;
        s.height = 1920;
        s.time = time;
        s.elements.push_back({"BricksCount", "BricksPanel", std::to_string(bricks), {600, 1400, 170, 90}, false});
        s.elements.push_back({"RemainingCount", "Remaining", "150", {600, 700, 240, 70}, false});
        if (build) s.elements.push_back({"BuildButton", "BuildControls", "Hold to build", {240, 500, 600, 170}, true});
        if (apply) s.elements.push_back({"ApplySkinButton", "BuildControls", "Apply", {240, 500, 600, 170}, true});
        if (ad) s.elements.push_back({"SkinAdButton", "SkinAd", "Get it now", {700, 1400, 270, 110}, true});
        s.elements.push_back({"SkinsToggle", "SkinsGrid", "All skins", {340, 250, 400, 90}, true});
        if (grid) {
            s.elements.push_back({"SkinCard (Clone)", "Page", "In use Stone", {100, 900, 280, 230}, true});
            s.elements.push_back({"SkinName", "SkinCard (Clone)", "Stone", {110, 910, 260, 50}, false});
            s.elements.push_back({"SkinCard (Clone)", "Page", "Building Wood", {400, 900, 280, 230}, true});
            s.elements.push_back({"BuildMark", "SkinCard (Clone)", "Building", {415, 1080, 250, 50}, false});
        }
        return s;
    }
};

struct Played {
    std::vector<std::string> taps, lines;
    std::vector<InputEvent::Kind> pointer;
};

bool Look(SkinsRules& rules, const Window& w, float time, Played& p) {
    return rules.Step(
        w.Show(time), [&](platform::Vector2, const char* rule) { p.taps.emplace_back(rule); },
        [&](InputEvent::Kind kind, platform::Vector2, const char*) { p.pointer.push_back(kind); });
}

TEST(SkinsRules, HoldsTheBuildButtonUntilTheCountReadsNothing) {
    SkinsRules rules;
    Played p;
    rules.onLine = [&](const std::string& l) { p.lines.push_back(l); };
    Window w;
    EXPECT_TRUE(Look(rules, w, 0, p));
    ASSERT_EQ(p.pointer, std::vector<InputEvent::Kind>{InputEvent::Kind::Down});
    EXPECT_TRUE(rules.holding());
    for (long bricks : {80, 40, 10}) {
        w.bricks = bricks;
        EXPECT_TRUE(Look(rules, w, 1, p));
        EXPECT_EQ(p.pointer.size(), 1u) << "the finger stays down";
    }
    w.bricks = 0;
    EXPECT_TRUE(Look(rules, w, 2, p));
    EXPECT_EQ(p.pointer.back(), InputEvent::Kind::Up);
    EXPECT_FALSE(rules.holding());
    EXPECT_EQ(p.lines, std::vector<std::string>{"skins: built 100 bricks"});
    EXPECT_FALSE(Look(rules, w, 3, p)) << "nothing left to build";
}

// A tower done under the finger: the build button goes, the finger lifts,
// the apply button is pressed.
TEST(SkinsRules, LiftsWhenTheTowerIsDoneAndAppliesIt) {
    SkinsRules rules;
    Played p;
    Window w;
    EXPECT_TRUE(Look(rules, w, 0, p));
    w.bricks = 30;
    w.build = false;
    w.apply = true;
    EXPECT_TRUE(Look(rules, w, 1, p));
    EXPECT_EQ(p.pointer.back(), InputEvent::Kind::Up);
    EXPECT_TRUE(Look(rules, w, 2, p));
    EXPECT_EQ(p.taps, std::vector<std::string>{"skins apply"});
}

// The ad tapped while the window still fades in is tried again; once its
// button is gone the grid is opened and an opened skin's card pressed.
TEST(SkinsRules, TakesTheAdOnceThenPressesAnOpenedSkinsCard) {
    SkinsRules rules;
    Played p;
    rules.onLine = [&](const std::string& l) { p.lines.push_back(l); };
    Window w;
    w.bricks = 0;
    w.ad = true;
    EXPECT_TRUE(Look(rules, w, 0, p));
    EXPECT_TRUE(Look(rules, w, 1, p));
    EXPECT_EQ(p.taps, (std::vector<std::string>{"skins ad", "skins ad"}));
    w.ad = false;
    EXPECT_TRUE(Look(rules, w, 2, p));
    EXPECT_EQ(p.taps.back(), "skins grid");
    w.grid = true;
    EXPECT_TRUE(Look(rules, w, 3, p));
    EXPECT_EQ(p.taps.back(), "skins card");
    EXPECT_EQ(p.lines, (std::vector<std::string>{"skins: took the tower for an ad", "skins: chose Stone"}));
    EXPECT_TRUE(Look(rules, w, 4, p));
    EXPECT_EQ(p.taps.back(), "skins grid close");
    w.ad = true;
    EXPECT_FALSE(Look(rules, w, 5, p)) << "the ad once a run, the grid once";
}

}  // namespace
