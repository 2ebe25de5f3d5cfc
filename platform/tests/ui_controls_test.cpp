/*
 * Drives sliders, toggles, an input field, a dropdown and text through their setters and, where
 * the pointer matters, through simulated presses, then compares values, captions and the events
 * that listeners recorded. Controls that need no screen position are made as plain world objects;
 * the others sit on the fixture's canvas so that a press can hit them. Setter results are read
 * straight after the call with no frame between, while the toggle group makes its first choice
 * during a step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tests/ui_fixture.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"

namespace platform::testing {
namespace {

using UIControlsTest = UITest;

TEST_F(UIControlsTest, SliderClampsAndRoundsWholeNumbers) {
    struct Case {
        float min, max;
        bool whole;
        float set, expected;
    };
    const Case cases[] = {
        {0, 1, false, 0.25f, 0.25f}, {0, 1, false, 2, 1},     {0, 1, false, -1, 0},
        {0, 10, true, 3.4f, 3},      {0, 10, true, 3.6f, 4},  {0, 10, true, 2.5f, 2},  // halves to even
        {5, 10, true, 12, 10},       {-3, 3, false, -7, -3},
    };
    auto* slider = world().CreateObject("slider").AddComponent<Slider>();
    for (const Case& k : cases) {
        // One slider serves the whole table, so the previous case's value is dropped first.
        // SetValue comes last because it must obey the range and rounding set before it: -7 in
        // [-3, 3] ends at -3.
        slider->SetValueWithoutNotify(0);
        slider->SetMinValue(k.min);
        slider->SetMaxValue(k.max);
        slider->SetWholeNumbers(k.whole);
        slider->SetValue(k.set);
        EXPECT_FLOAT_EQ(slider->value(), k.expected) << k.set << " in [" << k.min << ", " << k.max << "]";
    }
}

TEST_F(UIControlsTest, SliderReportsChangesOnlyAndReclampsOnRangeChange) {
    auto* slider = world().CreateObject("slider").AddComponent<Slider>();
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    slider->SetMaxValue(10);
    slider->SetValue(8);
    slider->SetValue(8);
    // Silent, so 9 is missing from the log, but it is still the value that the next line clamps to
    // 5, and that change is reported.
    slider->SetValueWithoutNotify(9);
    slider->SetMaxValue(5);
    EXPECT_EQ(seen, (std::vector<float>{8, 5}));
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 1.0f);
}

TEST_F(UIControlsTest, SliderFollowsThePointerAndPlacesItsFill) {
    Image& back = AddImage("slider", {540, 500}, {400, 40});
    auto* slider = back.gameObject().AddComponent<Slider>();
    RectTransform& fillArea = ui::CreateRect("fillArea", *back.rectTransform());
    ui::Stretch(fillArea);
    RectTransform& fill = ui::CreateRect("fill", fillArea, {}, {0, 0});
    slider->fillRect = &fill;
    slider->SetMaxValue(100);
    slider->SetWholeNumbers(true);

    // The slider is 400 wide around x = 540 and so runs from 340 to 740: 440 gives 100 / 400 of
    // the range, 640 gives 300 / 400, and 2000 lies beyond the end and clamps to 100.
    Press({440, 500});  // a quarter along
    EXPECT_FLOAT_EQ(slider->value(), 25);
    MoveTo({640, 500});
    EXPECT_FLOAT_EQ(slider->value(), 75);
    MoveTo({2000, 500});
    Release();
    EXPECT_FLOAT_EQ(slider->value(), 100);
    slider->SetValue(50);
    // Half of the 400 wide area, since the value is 50 of 100 and `fill` was created with no width
    // of its own.
    EXPECT_FLOAT_EQ(fill.rect().width, 200);
}

TEST_F(UIControlsTest, ToggleGroupKeepsExactlyOneOn) {
    auto* group = world().CreateObject("group").AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        auto* t = world().CreateObject("t" + std::to_string(i)).AddComponent<Toggle>();
        t->SetGroup(group);
        toggles.push_back(t);
    }
    world().Step(1.0f / 60);  // the group switches its first toggle on at start
    EXPECT_TRUE(toggles[0]->isOn());

    // The group switches the other toggle off within this call, as no frame runs before the
    // checks.
    toggles[2]->SetIsOn(true);
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[2]->isOn());
    ui::Click(*toggles[2]);  // clicking the one that is on keeps it on
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_EQ(group->ActiveToggles().size(), 1u);

    group->allowSwitchOff = true;
    ui::Click(*toggles[2]);
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(UIControlsTest, InputFieldLimitsFiltersAndEndsEditOnDeselect) {
    Image& box = AddImage("input", {300, 300}, {300, 60});
    auto* field = box.gameObject().AddComponent<InputField>();
    auto* label = world().CreateObject("text", &box.transform()).AddComponent<Text>();
    field->textComponent = label;
    // Counted in characters, not bytes: "héllo" is five characters but six bytes in UTF-8.
    field->characterLimit = 5;
    std::vector<std::string> ended;
    field->onEndEdit.AddListener([&](std::string s) { ended.push_back(s); });

    field->AppendText("ignored");  // not focused yet
    EXPECT_EQ(field->text(), "");
    Tap({300, 300});
    ASSERT_TRUE(field->isFocused());
    field->AppendText("héllo world");
    EXPECT_EQ(field->text(), "héllo");
    EXPECT_EQ(label->text(), "héllo");
    field->Backspace();
    EXPECT_EQ(field->text(), "héll");
    Tap({900, 1500});  // a press elsewhere deselects
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"héll"}));

    field->contentType = InputField::ContentType::IntegerNumber;
    // The letter and the second minus are dropped. The input has six characters and the limit is
    // still 5, yet the final 3 survives, so cutting to the limit before filtering would fail here.
    field->SetText("-1a2-3");
    EXPECT_EQ(field->text(), "-123");
}

TEST_F(UIControlsTest, DropdownClampsItsValueAndShowsTheCaption) {
    auto* dropdown = world().CreateObject("dropdown").AddComponent<Dropdown>();
    auto* caption = world().CreateObject("caption").AddComponent<Text>();
    dropdown->captionText = caption;
    std::vector<int> seen;
    dropdown->onValueChanged.AddListener([&](int v) { seen.push_back(v); });
    dropdown->AddOptions(std::vector<std::string>{"Easy", "Normal", "Hard"});
    EXPECT_EQ(caption->text(), "Easy");
    // Three options make 2 the last index, so 9 becomes 2.
    dropdown->SetValue(9);
    EXPECT_EQ(dropdown->value(), 2);
    dropdown->SetValue(5);  // clamps to the same value: no event
    dropdown->Choose(1);
    EXPECT_EQ(caption->text(), "Normal");
    EXPECT_EQ(seen, (std::vector<int>{2, 1}));
}

TEST_F(UIControlsTest, TextKeepsTagsAndDerivesPlainTextAndWidth) {
    auto* label = world().CreateObject("label").AddComponent<Text>();
    label->fontSize = 40;
    // The "<" in "a<b" opens no tag and stays as text, and the sprite counts as a character though
    // it leaves nothing in the parsed text.
    label->SetText("<color=#FFD700><b>120</b></color> <sprite=4><size=30>x2</size> a<b");
    EXPECT_EQ(label->GetParsedText(), "120 x2 a<b");
    EXPECT_EQ(label->characterCount(), 11);  // ten characters and the sprite
    // The size tag does not enter the width: the eleven characters are measured at fontSize 40.
    EXPECT_FLOAT_EQ(label->preferredWidth(), 11 * 40 * Text::kGlyphWidth);

    label->SetText("line one<br>two");
    EXPECT_EQ(label->GetParsedText(), "line one\ntwo");
    EXPECT_EQ(label->lineCount(), 2);
    // The widest line decides: "line one" has eight characters, "two" has three.
    EXPECT_FLOAT_EQ(label->preferredWidth(), 8 * 40 * Text::kGlyphWidth);

    label->richText = false;
    label->SetText("<b>x</b>");
    EXPECT_EQ(label->GetParsedText(), "<b>x</b>");
}

}  // namespace
}  // namespace platform::testing
