// The progression tracks' rules: the window opens on the badge, every take
// button is pressed, the premium pass is bought once, then the window closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "demo/track_rules.h"

namespace {

using demo::Screen;
using demo::ScreenElement;
using demo::TrackRules;

// All controls share one rectangle and an empty label, so the rules can tell them apart only by
// name.
ScreenElement Control(const char* name, bool interactable = true) {
    return {name, "Track", "", {100, 100, 200, 100}, interactable};
}

// The window's own element comes first and is not interactable; the controls follow in the order
// given.
Screen Window(const char* window, std::vector<ScreenElement> controls, float time) {
    Screen s;
    s.time = time;
    s.elements = {Control(window, false)};
    s.elements.insert(s.elements.end(), controls.begin(), controls.end());
    return s;
}

TEST(TrackRules, OpensOnTheBadgeTakesEveryStepBuysThePassOnceAndCloses) {
    TrackRules rules(TrackRules::kBattlePass);
    int bought = 0;
    rules.onPurchase = [&] { ++bought; };
    std::vector<std::string> taps;
    const auto tap = [&](platform::Vector2, const char* rule) { taps.emplace_back(rule); };
    Screen lobby;
    lobby.elements = {Control("BattlePassButton")};
    // The button alone is not enough to open the window: the badge must be on the screen too.
    EXPECT_FALSE(rules.Step(lobby, tap)) << "no badge";
    lobby.elements.push_back(Control("BattlePassBadge", false));
    EXPECT_TRUE(rules.Step(lobby, tap));
    float t = 1;
    // Later looks pass parts of this list by index, dropping each take button once it has been
    // pressed, as the window would.
    const std::vector<ScreenElement> full = {Control("TakeFreeStep"), Control("TakePremiumStep"),
                                             Control("BuyBattlePass"), Control("CloseBattlePass")};
    (void)rules.Step(Window("BattlePassWindow", full, t += 1), tap);
    (void)rules.Step(Window("BattlePassWindow", {full[1], full[2], full[3]}, t += 1), tap);
    (void)rules.Step(Window("BattlePassWindow", {full[2], full[3]}, t += 1), tap);
    // Close is still listed under the purchase window, so the purchase button must be preferred to
    // it.
    Screen buy = Window("BattlePassWindow", {full[3]}, t += 1);
    buy.elements.push_back(Control("BuyBattlePassWindow", false));
    buy.elements.push_back(Control("BuyPremiumPass"));
    (void)rules.Step(buy, tap);
    (void)rules.Step(Window("BattlePassWindow", {full[2], full[3]}, t += 1), tap);
    (void)rules.Step(Window("BattlePassWindow", {full[2], full[3]}, t += 1), tap);
    // The pass button is still shown in the last two looks but is not pressed again. Both looks
    // end in a close, since the window is still there at the second.
    EXPECT_EQ(taps, (std::vector<std::string>{"BattlePassButton", "TakeFreeStep", "TakePremiumStep", "BuyBattlePass",
                                              "BuyPremiumPass", "CloseBattlePass", "CloseBattlePass"}));
    EXPECT_EQ(bought, 1);
}

// This track goes straight from its last take button to closing, with no purchase in between.
TEST(TrackRules, TheGloryRoadHasNoPassToBuy) {
    TrackRules rules(TrackRules::kGloryRoad);
    std::vector<std::string> taps;
    const auto tap = [&](platform::Vector2, const char* rule) { taps.emplace_back(rule); };
    (void)rules.Step(Window("GloryRoadWindow", {Control("TakeGloryStep"), Control("CloseGloryRoad")}, 1), tap);
    (void)rules.Step(Window("GloryRoadWindow", {Control("CloseGloryRoad")}, 2), tap);
    EXPECT_EQ(taps, (std::vector<std::string>{"TakeGloryStep", "CloseGloryRoad"}));
}

}  // namespace
