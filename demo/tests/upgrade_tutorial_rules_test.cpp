// The upgrade lesson's rules: the lesson owns the look while its dimming or
// hand shows; the control under a resting hand is tapped once; once the
// lesson has gone the viewer it ended in is left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "demo/upgrade_tutorial_rules.h"

namespace {

using demo::Screen;
using demo::ScreenElement;

Screen At(float time, bool dimmed, const platform::Vector2* hand, bool viewer = false) {
    Screen s;
    s.width = 1080;
    s.height = 1920;
    s.time = time;
    s.elements.push_back({"MagicTab", "Grid", "Magic", {190, 0, 170, 210}, true});
    if (viewer) s.elements.push_back({"BackButton", "", "Back", {340, 100, 400, 110}, true});
    if (dimmed) s.elements.push_back({"UpgradeDimmer", "UpgradeHeroLesson", "", {0, 0, 1080, 1920}, false});
    if (hand) s.elements.push_back({"Finger", "UpgradeHand", "", {hand->x - 32, hand->y - 32, 64, 64}, false});
    return s;
}

TEST(UpgradeTutorialRules, TapsUnderTheRestingHandOnceAndLeavesTheViewerAfter) {
    demo::UpgradeTutorialRules rules;
    std::vector<std::string> taps, lines;
    rules.onLine = [&](const std::string& l) { lines.push_back(l); };
    const auto tap = [&](platform::Vector2, const char* rule) { taps.emplace_back(rule); };
    EXPECT_FALSE(rules.Step(At(0, false, nullptr), tap)) << "no lesson";
    EXPECT_TRUE(rules.Step(At(1, true, nullptr), tap)) << "dimmed: the lesson owns the look";
    const platform::Vector2 onTab{275, 100};
    EXPECT_TRUE(rules.Step(At(1.1f, true, &onTab), tap));
    EXPECT_TRUE(rules.Step(At(1.2f, true, &onTab), tap)) << "not yet at rest";
    EXPECT_TRUE(rules.Step(At(1.4f, true, &onTab), tap));
    EXPECT_TRUE(rules.Step(At(1.5f, true, &onTab), tap));
    EXPECT_EQ(taps, (std::vector<std::string>{"upgrade lesson"})) << "once per resting place";
    // Between two places of the hand the lesson still owns the look; then it has gone.
    EXPECT_TRUE(rules.Step(At(2, false, nullptr, true), tap));
    EXPECT_TRUE(rules.Step(At(4, false, nullptr, true), tap));
    EXPECT_EQ(lines, (std::vector<std::string>{"upgrade lesson: 1 taps"}));
    EXPECT_TRUE(rules.Step(At(4.1f, false, nullptr, true), tap));
    EXPECT_EQ(taps.back(), "upgrade lesson back");
    EXPECT_TRUE(rules.Step(At(4.2f, false, nullptr), tap));
    EXPECT_FALSE(rules.Step(At(6, false, nullptr), tap)) << "over";
}

}  // namespace
