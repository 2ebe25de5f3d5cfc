// The shared interface pieces: haptic gate, streak-limited coin flip,
// settings switches, click sound, stacked buttons and the daily countdown.
#include <string>
#include <vector>

#include "flow_fixture.h"
#include "framework/ui_shared/button_click_sound.h"
#include "framework/ui_shared/controlled_random.h"
#include "framework/ui_shared/ui_buttons_scaler.h"
#include "framework/ui_shared/ui_on_off_option.h"
#include "framework/ui_shared/ui_stacked_button.h"
#include "framework/ui_shared/ui_timer.h"
#include "framework/ui_shared/vibrations_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/io/device.h"
#include "platform/text/date_time.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"

namespace {

using flow_testing::FlowTest;
using flow_testing::kFrame;

// GameData is reached through the GameManager class and not through an instance, so each test
// points it at its own fixture's data again once the base setup has finished.
class UiSharedTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        GameManager::GameData = gameData_;
    }
};

TEST_F(UiSharedTest, HapticTicksAreSpacedAndSwitchedOff) {
    struct Case {
        float gap;
        bool off;
        int ticks;
    };
    // With calls 0.03 s apart the second is swallowed and one tick remains; 0.06 s apart both
    // count, so the smallest spacing lies between the two. Switched off, not even the first gets
    // through.
    const Case cases[] = {{0.03f, false, 1}, {0.06f, false, 2}, {0.06f, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.gap) + (c.off ? " off" : " on"));
        (void)saves().SetPref(Prefs::VibrationsIsOff, c.off);
        platform::GameObject& o = world().CreateObject("Vibrations");
        o.AddComponent<Keldrath_Game::VibrationsManager>();
        world().StepSeconds(0.1f);
        world().device().ClearRecords();
        Keldrath_Game::VibrationsManager::PlayHaptic();
        world().StepSeconds(c.gap, c.gap / 2);
        Keldrath_Game::VibrationsManager::PlayHaptic();
        EXPECT_EQ(world().device().vibrationCount(), c.ticks);
        world().Destroy(o);
        // A frame after Destroy lets the old manager go before the next case adds its own. The
        // last pass also leaves no manager behind, which the check after the loop relies on.
        world().Step(kFrame);
    }
    world().device().ClearRecords();
    Keldrath_Game::VibrationsManager::PlayHaptic();  // no manager
    EXPECT_EQ(world().device().vibrationCount(), 0);
}

// Keeps the results handed to OnActive in call order, so a test can compare whole sequences.
class Flip : public Keldrath_Game::UI::ControlledRandom {
public:
    std::vector<bool> outcomes;

protected:
    void OnActive(bool state) override { outcomes.push_back(state); }
};

TEST_F(UiSharedTest, CoinFlipNeverRunsLongerThanItsClampAndStreaksAreSharedByName) {
    platform::GameObject& o = world().CreateObject("Flips");
    auto* first = o.AddComponent<Flip>();
    auto* second = o.AddComponent<Flip>();
    // A chance of 1 would give true each time, so a false can only come from the limit: three
    // equal results pass, the fourth is turned over and counting starts anew, hence the same
    // pattern for calls 5 to 8.
    for (int i = 0; i < 8; ++i) first->Init(1.0f, "roulette");
    EXPECT_EQ(first->outcomes, (std::vector<bool>{true, true, true, false, true, true, true, false}));

    first->outcomes.clear();
    // Two results from the first object and one from the second make a streak of three, because
    // the name and not the object selects the streak.
    for (int i = 0; i < 2; ++i) first->Init(1.0f, "keys");
    second->Init(1.0f, "keys");  // the third of the streak
    second->Init(1.0f, "keys");  // the fourth: flipped
    EXPECT_EQ(second->outcomes, (std::vector<bool>{true, false}));
    // The flipped result clears both counts and is not itself counted as the first miss of a new
    // streak.
    EXPECT_EQ(second->activeCount, 0);
    EXPECT_EQ(second->notActiveCount, 0);

    for (int i = 0; i < 4; ++i) first->Init(0.0f, "misses");
    EXPECT_EQ(first->outcomes.back(), true);
}

TEST_F(UiSharedTest, SettingsSwitchesShowAndToggleTheSavedValue) {
    platform::GameObject& o = world().CreateObject("Switches");
    auto* music = o.AddComponent<Keldrath_Game::UI::UIOnOffOption>();
    music->pref = Prefs::MusicVolume;
    auto* sound = o.AddComponent<Keldrath_Game::UI::UIOnOffOption>();
    // This preference stores off, not on, so the switch has to show the opposite of the saved
    // bool.
    sound->pref = Prefs::IsSoundOff;
    (void)saves().SetPref(Prefs::MusicVolume, -5.0f);
    (void)saves().SetPref(Prefs::IsSoundOff, true);
    world().Step(kFrame);
    EXPECT_TRUE(music->showsOn()) << "any volume but -80 is on";
    EXPECT_FALSE(sound->showsOn());

    (void)saves().SetPref(Prefs::MusicVolume, -80.0f);
    // The switch was last seen showing on, yet this call turns the music on: it toggles from the
    // saved -80 and not from what is displayed.
    music->ChangeMusic();
    EXPECT_FLOAT_EQ(saves().GetFloat(Prefs::MusicVolume), 0);
    EXPECT_TRUE(music->showsOn());
    music->ChangeMusic();
    EXPECT_FLOAT_EQ(saves().GetFloat(Prefs::MusicVolume), -80);
    EXPECT_FALSE(music->showsOn());

    sound->ChangeSound();
    EXPECT_FALSE(saves().GetBool(Prefs::IsSoundOff));
    EXPECT_TRUE(sound->showsOn());
}

TEST_F(UiSharedTest, TutorialButtonClicksOnlyFromLevelThree) {
    (void)saves().SetPref(Prefs::CompletedLevels, 2);
    platform::GameObject& o = world().CreateObject("Tutor");
    // Kept inactive until tutorButton is set, because the level check runs on activation and would
    // otherwise see the flag's default.
    o.SetActive(false);
    auto* button = o.AddComponent<platform::Button>();
    auto* click = o.AddComponent<Keldrath_Game::UI::ButtonClickSound>();
    click->tutorButton = true;
    o.SetActive(true);
    EXPECT_FALSE(click->soundAdded);
    EXPECT_EQ(button->onClick.GetListenerCount(), 0u);

    (void)saves().SetPref(Prefs::CompletedLevels, 3);
    o.SetActive(false);
    o.SetActive(true);
    EXPECT_TRUE(click->soundAdded);
    o.SetActive(false);
    o.SetActive(true);
    // Another activation must not add a second listener, or one press would play the click twice.
    EXPECT_EQ(button->onClick.GetListenerCount(), 1u);
}

TEST_F(UiSharedTest, StackedRowTakesTheLayoutOfExactlyTheShownSet) {
    using Flags = UI::UIButtonsScaler::EButtonFlags;
    platform::GameObject& rowObject = world().CreateObject("Row");
    rowObject.AddComponent<platform::RectTransform>();
    auto* row = rowObject.AddComponent<UI::UIButtonsScaler>();
    const auto slot = [&](const std::string& name, platform::Vector3 at, platform::Vector2 size) {
        platform::GameObject& s = world().CreateObject(name, &rowObject.transform());
        auto* rect = s.AddComponent<platform::RectTransform>();
        rect->SetSizeDelta(size);
        s.transform().SetPosition(at);
        return rect;
    };
    UI::UIButtonsScaler::ButtonConfiguration both{Flags::Play | Flags::Buy,
                                                   {slot("A", {-100, 0, 0}, {150, 80}), slot("B", {100, 0, 0}, {150, 80})}};
    UI::UIButtonsScaler::ButtonConfiguration playOnly{Flags::Play, {slot("C", {0, 0, 0}, {300, 80})}};
    // With Play listed first, a search that accepted a subset would stop there even when Buy is
    // shown too; the width of 150 below proves that the whole set must match.
    row->buttonConfigurations = {playOnly, both};

    const auto button = [&](const std::string& name, Flags flag) {
        platform::GameObject& b = world().CreateObject(name, &rowObject.transform());
        b.SetActive(false);
        b.AddComponent<platform::RectTransform>();
        auto* stacked = b.AddComponent<UI::UIStackedButton>();
        stacked->buttonsScaler = row;
        stacked->flag = flag;
        row->list.emplace_back(stacked);
        return stacked;
    };
    auto* play = button("Play", Flags::Play);
    auto* buy = button("Buy", Flags::Buy);
    play->gameObject().SetActive(true);
    EXPECT_EQ(row->buttons, Flags::Play);
    EXPECT_FLOAT_EQ(play->RectTransform()->sizeDelta().x, 300);
    buy->gameObject().SetActive(true);
    // Play and Buy are separate bits that add up to 24. Storage adds 32 further down, giving 56, a
    // set no layout has.
    EXPECT_EQ(static_cast<int>(row->buttons), 24);
    EXPECT_FLOAT_EQ(play->RectTransform()->sizeDelta().x, 150);
    EXPECT_FLOAT_EQ(play->transform().position().x, -100);
    EXPECT_FLOAT_EQ(buy->transform().position().x, 100);

    // A set without a layout leaves the buttons where they are.
    EXPECT_EQ(static_cast<int>(row->AddButton(Flags::Storage)), 56);
    EXPECT_FLOAT_EQ(buy->transform().position().x, 100);
}

TEST_F(UiSharedTest, DailyCountdownShowsTheTimeLeftUntilUtcMidnight) {
    // From 10:30:15 to 24:00:00 is 13 h 29 min 45 s; the second case also shows that each field is
    // padded to two digits.
    EXPECT_EQ(Keldrath_Game::UI::UITimer::TimeLeftText(platform::DateTime::FromParts(2024, 3, 5, 10, 30, 15)),
              "13:29:45");
    EXPECT_EQ(Keldrath_Game::UI::UITimer::TimeLeftText(platform::DateTime::FromParts(2024, 3, 5, 23, 59, 59)),
              "00:00:01");
}

}  // namespace
