// The nations page visit: a nation opened, its next level, the next nation
// and back when the nation arrows show, closed; a window without the arrows
// is visited again at a later lobby.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "demo/nation_rules.h"

namespace {

using demo::Screen;
using demo::ScreenElement;

// Walks the rules through hand-built screens and compares the taps and told lines with the
// expected lists. Visit keeps the rules together with what they pressed and told, so a test only
// names the next screen. Step is one look; Until repeats a look where the press may take several.
// The test itself changes the screen after a press, so the screens must come in the order the
// presses would bring them.
ScreenElement Control(const std::string& name, const std::string& text, platform::Rect r) {
    return {name, "", text, r, true};
}

Screen Base() {
    Screen s;
    s.width = 1080;
    s.height = 1920;
    return s;
}

Screen Battle() {
    Screen s = Base();
    s.elements.push_back(Control("PlayButton", "Play", {280, 400, 520, 170}));
    s.elements.push_back(Control("MagicTab", "Magic", {190, 0, 170, 210}));
    return s;
}

// The locked nation comes first in the list, with its last field false, so the first name that
// begins with NationButton is not the one that can be opened.
Screen Page() {
    Screen s = Base();
    s.elements.push_back(Control("NationsTab", "Nations", {380, 1665, 320, 110}));
    s.elements.push_back({"NationButton 3", "", "Fjords Locked", {550, 1310, 460, 200}, false});
    s.elements.push_back(Control("NationButton 1", "Highlands", {60, 1310, 460, 200}));
    return s;
}

// The arrow for the level is there in both forms of the window; only the pair for the nations
// depends on arrows. An empty name stands for a header without text.
Screen Window(const std::string& name, const char* level, bool arrows) {
    Screen s = Base();
    s.elements.push_back({"NationName", "NationHeader", name, {200, 1500, 760, 90}, false});
    s.elements.push_back({"LevelValue", "LevelBadge", level, {600, 600, 90, 80}, false});
    s.elements.push_back(Control("LevelAhead", ">", {890, 1000, 130, 130}));
    if (arrows) {
        s.elements.push_back(Control("NationBehind", "< Nation", {50, 300, 300, 120}));
        s.elements.push_back(Control("NationAhead", "Nation >", {730, 300, 300, 120}));
    }
    s.elements.push_back(Control("NationClose", "Close", {390, 300, 300, 120}));
    return s;
}

struct Visit {
    demo::NationRules rules;
    std::vector<std::string> taps, lines;
    // Both flags default to false, which suits the page and the window. The tap's position is
    // dropped, so the tests prove which rule pressed and in what order, not where.
    bool Step(const Screen& s, bool lobby = false, bool level = false) {
        return rules.Step(s, lobby, level, [this](platform::Vector2, const char* rule) { taps.emplace_back(rule); });
    }
    // Looks at the same screen until the rules press something (or give up).
    void Until(const Screen& s) {
        const std::size_t before = taps.size();
        // The count is compared before Step is called, so no look follows the one that pressed.
        // Running out of the 200 looks fails nothing here; it shows in the caller's check of the
        // taps.
        for (int i = 0; i < 200 && taps.size() == before && Step(s); ++i) {
        }
    }
};

TEST(NationRules, StepsToTheNextNationAndBackThenCloses) {
    Visit v;
    v.rules.onLine = [&](const std::string& l) { v.lines.push_back(l); };
    EXPECT_FALSE(v.Step(Battle(), true, true)) << "the level's own controls";
    EXPECT_TRUE(v.Step(Battle(), true));
    EXPECT_TRUE(v.Step(Page()));
    EXPECT_TRUE(v.Step(Page()));
    EXPECT_TRUE(v.Step(Window("Highlands", "1", true)));
    v.Until(Window("Highlands", "2", true));
    // The next nation's window has no name, which the told line must give as (no name) instead of
    // leaving a gap.
    v.Until(Window("", "2", true));
    v.Until(Window("Highlands", "2", true));
    EXPECT_FALSE(v.Step(Page())) << "the window went: the visit is over";
    EXPECT_TRUE(v.rules.done());
    EXPECT_EQ(v.taps, (std::vector<std::string>{"nations tab", "nations page", "nations open", "nations next level",
                                                "nations next nation", "nations previous nation", "nations close"}));
    // The level told is 2, the value shown after the next level press, not the 1 the window opened
    // with.
    EXPECT_EQ(v.lines, (std::vector<std::string>{"nations: Highlands, level 2, next (no name), back Highlands"}));
    EXPECT_FALSE(v.Step(Battle(), true)) << "one visit that went round is enough";
}

TEST(NationRules, AWindowWithoutNationArrowsIsVisitedAgainAtTheNextLobby) {
    Visit v;
    v.rules.onLine = [&](const std::string& l) { v.lines.push_back(l); };
    EXPECT_TRUE(v.Step(Battle(), true));
    EXPECT_TRUE(v.Step(Page()));
    EXPECT_TRUE(v.Step(Page()));
    EXPECT_TRUE(v.Step(Window("Highlands", "1", false)));
    // With no nation arrows to press, the look after the level press goes straight to closing.
    v.Until(Window("Highlands", "2", false));
    EXPECT_EQ(v.taps.back(), "nations close");
    EXPECT_FALSE(v.Step(Page()));
    EXPECT_FALSE(v.rules.done());
    EXPECT_FALSE(v.Step(Battle(), true)) << "not again in this lobby";
    EXPECT_FALSE(v.Step(Battle(), true, true));  // the level, then the next lobby
    EXPECT_TRUE(v.Step(Battle(), true));
    EXPECT_EQ(v.taps.back(), "nations tab");
    // The second visit has only pressed its tab by now, so the one line is from the first.
    EXPECT_EQ(v.lines.size(), 1u) << "only the first visit and the one that went round are told";
}

}  // namespace
