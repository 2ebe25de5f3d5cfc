// The chest rules: the timed-chests window's choice of what to press, and the
// reveal's tap on its hint and its close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "demo/chest_reveal_rules.h"
#include "demo/time_chests_rules.h"

namespace {

using demo::Screen;
using demo::ScreenElement;

ScreenElement Control(const char* name, bool interactable = true) {
    // Every control gets the same rect and the tap lambdas drop the position, so the rule string
    // alone tells what was pressed.
    return {name, "Slot", "", {100, 100, 200, 100}, interactable};
}

TEST(TimeChestsRules, OpensReadyElseSkipsWhatThePurseCoversElseWatchesElseCloses) {
    struct Case {
        std::vector<ScreenElement> slots;
        const char* pressed;
    };
    // Each row takes away the choice the row before it pressed: no chest to open in the second, a
    // skip button that can't be pressed in the third, no usable ad in the fourth. The ad button
    // stands first in every row, so a rule that took the first pressable element would fail the
    // first two.
    const std::vector<Case> cases = {
        {{Control("AdOpenButton"), Control("SkipButton"), Control("OpenChestButton")}, "OpenChestButton"},
        {{Control("AdOpenButton"), Control("SkipButton")}, "SkipButton"},
        {{Control("AdOpenButton"), Control("SkipButton", false)}, "AdOpenButton"},
        {{Control("AdOpenButton", false), Control("SkipButton", false)}, "CloseTimeChests"},
    };
    for (const Case& c : cases) {
        // New rules for each case, so no state carries over from the row before.
        demo::TimeChestsRules rules;
        std::vector<std::string> taps;
        Screen s;
        s.elements = {{"TimeChestsWindow", "LobbyCanvas", "", {0, 0, 1080, 1920}, false}};
        s.elements.insert(s.elements.end(), c.slots.begin(), c.slots.end());
        // The close button is there in every row, so the first three also show that it is passed
        // over while a slot can be pressed.
        s.elements.push_back(Control("CloseTimeChests"));
        EXPECT_TRUE(rules.Step(s, [&](platform::Vector2, const char* rule) { taps.emplace_back(rule); }));
        EXPECT_EQ(taps, std::vector<std::string>{c.pressed});
    }
}

TEST(TimeChestsRules, OpensTheWindowOnlyWhileTheButtonShowsItsBadge) {
    demo::TimeChestsRules rules;
    std::vector<std::string> taps;
    const auto tap = [&](platform::Vector2, const char* rule) { taps.emplace_back(rule); };
    Screen lobby;
    lobby.elements = {Control(demo::TimeChestsRules::kButton)};
    EXPECT_FALSE(rules.Step(lobby, tap));
    // The badge is not interactable: its presence alone turns the same button from ignored to
    // pressed.
    lobby.elements.push_back(Control(demo::TimeChestsRules::kBadge, false));
    EXPECT_TRUE(rules.Step(lobby, tap));
    EXPECT_EQ(taps, std::vector<std::string>{"open timed chests"});
}

TEST(ChestRevealRules, TapsTheHintThenWaitsForTheCloseButtonAndCloses) {
    demo::ChestRevealRules rules;
    int closed = 0;
    rules.onClosed = [&] { ++closed; };
    std::vector<std::string> taps;
    const auto tap = [&](platform::Vector2, const char* rule) { taps.emplace_back(rule); };
    Screen s;
    EXPECT_FALSE(rules.Step(s, tap));
    // The hint takes the tap although it is not interactable itself.
    s.elements = {Control("TapToOpenChest", false)};
    EXPECT_TRUE(rules.Step(s, tap));
    s.elements = {Control("RewardCards", false)};
    EXPECT_TRUE(rules.Step(s, tap));  // the cards are coming
    s.elements.push_back(Control("CloseChestButton"));
    // The close button is first seen at 1 and pressed at 1.5, so half a second is enough for it to
    // settle.
    s.time = 1;
    EXPECT_TRUE(rules.Step(s, tap));  // the close button settles first
    s.time = 1.5f;
    EXPECT_TRUE(rules.Step(s, tap));
    // Exactly two taps over the five looks, so the waiting looks returned true without pressing.
    EXPECT_EQ(taps, (std::vector<std::string>{"open chest", "close chest"}));
    EXPECT_FALSE(rules.Step(Screen{}, tap));
    // Read only after the empty look, so this pins one call for the whole reveal, not which look
    // makes it.
    EXPECT_EQ(closed, 1);
}

}  // namespace
