// The heroes page visit: from the battle page to an owned hero's viewer,
// choose, upgrade while it shows, back; a page without an owned hero ends the
// lobby's try; the tab's badge asks for another visit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "demo/hero_rules.h"

namespace {

using demo::Screen;
using demo::ScreenElement;

// Feeds hand-built screens to the rules one look at a time and checks the taps and told lines that
// come out. The test plays the game's part: after each tap it passes the screen that tap would
// have led to. The two flags after the screen mark a lobby and a level's own controls. The rules
// object carries the visit from look to look, so the order of the Step calls matters.
ScreenElement Control(const std::string& name, const std::string& text, platform::Rect r, bool on = true) {
    return {name, "", text, r, on};
}

// The badge is tied to its tab only by the parent name MagicTab, as its own text is empty.
Screen Battle(bool badge = false) {
    Screen s;
    s.width = 1080;
    s.height = 1920;
    s.elements.push_back(Control("PlayButton", "Play", {280, 400, 520, 170}));
    s.elements.push_back(Control("MagicTab", "Magic", {190, 0, 170, 210}));
    if (badge) s.elements.push_back({"Badge", "MagicTab", "", {310, 160, 36, 36}, false});
    return s;
}

// Hero 0 is off on every page, so with owned false both hero buttons are off and there is none to
// open.
Screen Page(bool owned) {
    Screen s;
    s.width = 1080;
    s.height = 1920;
    s.elements.push_back(Control("HeroesTab", "Heroes", {40, 1600, 320, 110}));
    s.elements.push_back(Control("HeroButton 0", "Ilvara Locked", {60, 1000, 300, 400}, false));
    s.elements.push_back({"HeroName", "HeroButton 0", "Ilvara", {70, 1100, 280, 60}, false});
    s.elements.push_back(Control("HeroButton 1", "Torus 1 3/2", {390, 1000, 300, 400}, owned));
    s.elements.push_back({"HeroName", "HeroButton 1", "Torus", {400, 1100, 280, 60}, false});
    return s;
}

// No element here carries the hero's name, so the Torus in the told lines has to be kept from the
// page seen before.
Screen Viewer(const char* choose, bool upgrade) {
    Screen s;
    s.width = 1080;
    s.height = 1920;
    s.elements.push_back(Control("ChooseButton", choose, {120, 300, 400, 130}));
    if (upgrade) s.elements.push_back(Control("UpgradeButton", "Upgrade", {560, 300, 400, 130}));
    s.elements.push_back(Control("BackButton", "Back", {340, 100, 400, 110}));
    return s;
}

TEST(HeroRules, OpensAnOwnedHeroChoosesUpgradesAndComesBack) {
    demo::HeroRules rules;
    std::vector<std::string> taps, lines;
    rules.onLine = [&](const std::string& l) { lines.push_back(l); };
    const auto tap = [&](platform::Vector2, const char* rule) { taps.emplace_back(rule); };
    EXPECT_FALSE(rules.Step(Battle(), false, true, tap)) << "the level's own controls";
    EXPECT_TRUE(rules.Step(Battle(), true, false, tap));
    EXPECT_TRUE(rules.Step(Page(true), false, false, tap));
    EXPECT_TRUE(rules.Step(Page(true), false, false, tap));
    EXPECT_TRUE(rules.Step(Viewer("Choose", true), false, false, tap));
    // The button now reads Selected, so the look goes on to the upgrade; once that button is gone
    // too, the next look goes back.
    EXPECT_TRUE(rules.Step(Viewer("Selected", true), false, false, tap));
    EXPECT_TRUE(rules.Step(Viewer("Selected", false), false, false, tap));
    EXPECT_FALSE(rules.Step(Page(true), false, false, tap)) << "back on the page: the visit is over";
    EXPECT_TRUE(rules.done());
    EXPECT_EQ(taps, (std::vector<std::string>{"heroes tab", "heroes page", "heroes open", "heroes choose",
                                               "heroes upgrade", "heroes back"}));
    EXPECT_EQ(lines, (std::vector<std::string>{"heroes: viewed Torus", "heroes: chose Torus", "heroes: upgraded Torus"}));
    // Done: the battle page alone asks nothing, its badge asks for another visit.
    EXPECT_FALSE(rules.Step(Battle(), true, false, tap));
    EXPECT_TRUE(rules.Step(Battle(true), true, false, tap));
    EXPECT_EQ(taps.back(), "heroes tab");
}

TEST(HeroRules, APageWithoutAnOwnedHeroEndsTheLobbysTry) {
    demo::HeroRules rules;
    std::vector<std::string> taps;
    const auto tap = [&](platform::Vector2, const char* rule) { taps.emplace_back(rule); };
    EXPECT_TRUE(rules.Step(Battle(), true, false, tap));
    EXPECT_TRUE(rules.Step(Page(false), false, false, tap));  // the strip's heroes tab
    // The same page is shown until Step gives up with false. The cap of 1000 turns a wait without
    // end into a failed check instead of a hung test.
    int waited = 0;
    while (rules.Step(Page(false), false, false, tap) && waited < 1000) ++waited;
    EXPECT_LT(waited, 1000) << "a bounded wait";
    EXPECT_EQ(taps, (std::vector<std::string>{"heroes tab", "heroes page"}));
    EXPECT_FALSE(rules.Step(Battle(), true, false, tap)) << "not again in this lobby";
    // This look at a level is what ends the old lobby: the Step before it is refused, the same
    // Step after it is accepted.
    EXPECT_FALSE(rules.Step(Battle(), false, true, tap));  // the next level
    EXPECT_TRUE(rules.Step(Battle(), true, false, tap)) << "tried again at the next lobby";
    EXPECT_FALSE(rules.done());
}

}  // namespace
