/*
 * Drives one button with simulated pointer and touch input and checks which clicks reach it. SetUp
 * creates the button with a listener that counts into clicks_; the tests then tap, press and
 * release, or call ui::Click, and look at the counter, the selection state or the image tint.
 * Counts add up within a test, so each expected number includes the clicks before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tests/ui_fixture.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"

namespace platform::testing {
namespace {

class UIButtonTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // The position is the centre, so the button spans x 200 to 400 and y 350 to 450. A tap at
        // (250, 420) hits it and one at (500, 420) misses.
        button_ = &AddButton("button", {300, 400}, {200, 100});
        button_->onClick.AddListener([this] { ++clicks_; });
    }
    Button* button_ = nullptr;
    int clicks_ = 0;
};

TEST_F(UIButtonTest, TapOnTheButtonClicksOnce) {
    Tap({250, 420});
    EXPECT_EQ(clicks_, 1);
    Tap({500, 420});  // beside it
    EXPECT_EQ(clicks_, 1);
    // ui::Click needs no position and reports whether the click was accepted.
    EXPECT_TRUE(ui::Click(*button_));
    EXPECT_EQ(clicks_, 2);
}

TEST_F(UIButtonTest, TapOnALabelInsideClicksTheButton) {
    auto* label = world().CreateObject("label", &button_->transform()).AddComponent<Text>("OK");
    // The label covers 50 by 50 around the tapped point, so the tap meets the child first and the
    // click has to pass up to the button.
    label->rectTransform()->SetSizeDelta({50, 50});
    Tap({300, 400});
    EXPECT_EQ(clicks_, 1);
}

TEST_F(UIButtonTest, ListenersRunInOrderAndRemovalTakesEffectNextClick) {
    std::vector<std::string> calls;
    // The first listener reads this id by reference when it runs, by which time the real id has
    // been assigned.
    ListenerId second = 0;
    button_->onClick.AddListener([&] {
        calls.push_back("first");
        button_->onClick.RemoveListener(second);
        button_->onClick.AddListener([&] { calls.push_back("added"); });
    });
    second = button_->onClick.AddListener([&] { calls.push_back("second"); });

    ui::Click(*button_);
    // Changes made during a click leave that click's list alone: second still runs although it was
    // just removed, and added has to wait.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    // This also drops the listener from SetUp, so clicks_ stops counting from here on.
    button_->onClick.RemoveAllListeners();
    button_->onClick.AddListener([&] { calls.push_back("only"); });
    ui::Click(*button_);
    EXPECT_EQ(calls, (std::vector<std::string>{"only"}));
}

TEST_F(UIButtonTest, NoClickWhenNotInteractableOrGroupForbids) {
    button_->SetInteractable(false);
    Tap({300, 400});
    // The direct call has to respect the disabled state too, not just taps.
    ui::Click(*button_);
    EXPECT_EQ(clicks_, 0);
    EXPECT_EQ(button_->currentSelectionState(), Selectable::SelectionState::Disabled);

    button_->SetInteractable(true);
    auto* group = button_->gameObject().AddComponent<CanvasGroup>();
    group->interactable = false;
    Tap({300, 400});
    EXPECT_EQ(clicks_, 0);

    group->interactable = true;
    Tap({300, 400});
    EXPECT_EQ(clicks_, 1);
}

TEST_F(UIButtonTest, BlockersAboveStopClicksAndGroupsThatPassLetThemThrough) {
    // Centred at (540, 960), the blocker spans (0, 0) to (1080, 1920) and so covers the button
    // completely.
    Image& blocker = AddImage("blocker", {540, 960}, {1080, 1920});
    Tap({300, 400});
    EXPECT_EQ(clicks_, 0);

    auto* group = blocker.gameObject().AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    Tap({300, 400});
    EXPECT_EQ(clicks_, 1);

    // A button whose own group passes hits cannot be tapped at all.
    group->blocksRaycasts = true;
    // With the blocker inactive, the button's own group is the only thing left that can stop the
    // tap, so the count stays at 1.
    blocker.gameObject().SetActive(false);
    button_->gameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false;
    Tap({300, 400});
    EXPECT_EQ(clicks_, 1);
}

TEST_F(UIButtonTest, ReleasingAwayFromThePressedButtonDoesNotClick) {
    Press({300, 400});
    EXPECT_EQ(button_->currentSelectionState(), Selectable::SelectionState::Pressed);
    // The pointer leaves the button while still held; a click needs the release on the button as
    // well as the press.
    MoveTo({800, 1500});
    Release();
    EXPECT_EQ(clicks_, 0);
}

TEST_F(UIButtonTest, DisabledEventSystemStopsPointerEvents) {
    auto* es = world().CreateObject("EventSystem").AddComponent<EventSystem>();
    es->SetEnabled(false);
    Tap({300, 400});
    EXPECT_EQ(clicks_, 0);
    // Switching it back on is enough: the next tap counts without adding the listener again.
    es->SetEnabled(true);
    Tap({300, 400});
    EXPECT_EQ(clicks_, 1);
}

TEST_F(UIButtonTest, TouchTapClicks) {
    world().input().BeginTouch(3, {300, 400});
    // The step between begin and end lets the press be handled in a frame before the release. Both
    // calls carry the same touch id, 3.
    world().Step(1.0f / 60);
    world().input().EndTouch(3, {300, 400});
    world().StepFrames(2);
    EXPECT_EQ(clicks_, 1);
}

TEST_F(UIButtonTest, ColorTintFollowsTheState) {
    auto* img = button_->image();
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->tint(), button_->colors.normalColor);
    Press({300, 400});
    EXPECT_EQ(img->tint(), button_->colors.pressedColor);
    // The pointer is still down, so disabled has to win over pressed, and the tint must change
    // without another step.
    button_->SetInteractable(false);
    EXPECT_EQ(img->tint(), button_->colors.disabledColor);
}

}  // namespace
}  // namespace platform::testing
