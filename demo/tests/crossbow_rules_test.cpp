// The crossbow bonus through the screen: a shot whenever the touch area takes
// one, units standing or not (the extra time's clock stands until a shot), the
// offer and final-screen buttons first, nothing once the area is off.
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "demo/crossbow_rules.h"

namespace {

using demo::CrossbowRules;
using demo::GestureStep;
using demo::Screen;
using demo::ScreenElement;
using demo::ScreenSprite;

Screen Field(bool areaOn, bool unitStands) {
    Screen s;
    s.width = 1080;
    s.height = 1920;
    s.elements.push_back({"SwipeArea", "BonusCanvas", "", {0, 0, 1080, 1920}, areaOn});
    s.elements.push_back({"Timer", "Clock", "10", {800, 1790, 160, 100}, false});
    if (unitStands) {
        ScreenSprite unit;
        unit.Name("ShieldUnit", "ShieldUnit 8", "");
        unit.position = unit.middle = {540, 900};
        s.sprites.push_back(unit);
    }
    return s;
}

TEST(CrossbowRules, ShootsWhileTheAreaTakesATapAndPressesTheEndButtonsFirst) {
    struct Case {
        const char* what;
        Screen screen;
        bool acts;
        const char* rule;
    };
    Screen offer = Field(true, true);
    offer.elements.push_back({"TimeOutAdsButton", "TimeOut", "", {300, 700, 480, 140}, true});
    Case cases[] = {
        {"a unit stands", Field(true, true), true, "bonus crossbow"},
        {"the extra time after the parting shot broke the last unit", Field(true, false), true, "bonus clock"},
        {"the offer shows", offer, true, "bonus time"},
        {"the area is off", Field(false, true), false, ""},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        CrossbowRules rules;
        std::deque<GestureStep> plan;
        std::string rule;
        EXPECT_EQ(rules.Act(c.screen, plan, rule), c.acts);
        EXPECT_EQ(rule, c.rule);
        EXPECT_EQ(plan.empty(), !c.acts);
    }
}

}  // namespace
