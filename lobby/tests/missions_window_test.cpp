// The missions window and its chest: what is paid while the window shows,
// once; the chest's bar over the set's own mission count; skips.
#include <string>

#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/popups/tickets_rewarded_data.h"
#include "framework/popups/window_animations.h"
#include "framework/save/abstract_saves_data_object.h"
#include "lobby/missions/daily_missions.h"
#include "lobby/missions/ui_chest.h"
#include "lobby/missions/ui_daily_missions.h"
#include "lobby/missions/ui_mission_item.h"
#include "lobby/tests/missions_fixture.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/io/clock.h"
#include "platform/tests/world_fixture.h"
#include "platform/text/date_time.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {

using Keldrath_Game::DailyMissions;
using Keldrath_Game::UI::UIChest;
using Keldrath_Game::UI::UIDailyMissions;
using Keldrath_Game::UI::UIMissionItem;
using Type = DailyMissions::Quest::QuestType;

// Drives the missions window, its rows, the chest and the missions component together. Make wires
// them to each other and steps the world once so that the set loads. Reach then raises a saved
// counter, and UpdateVisual takes up the new progress, pays what is newly reached if the window
// shows, and sets the row and chest animations going; Run steps the world until these have ended.
// Money is checked in the saves, as the difference from the coins held before.
class MissionsWindowTest : public lobby_testing::MissionsFixture {
protected:
    void SetUp() override {
        MissionsFixture::SetUp();
        // Rows are built from a template found by name; window->item names this one.
        world().templates().Register("Row", [](platform::GameObject& o) {
            o.AddComponent<platform::RectTransform>();
            o.AddComponent<UIMissionItem>();
        });
    }
    // A set of `count` merge missions of 5, paying 10 each and 100 for the chest.
    void Make(int count) {
        platform::GameObject& o = world().CreateObject("Missions");
        animations = o.AddComponent<Keldrath_Game::WindowAnimations>();
        window = o.AddComponent<UIDailyMissions>();
        chest = o.AddComponent<UIChest>();
        close = world().CreateObject("Close").AddComponent<platform::Button>();
        window->window = animations;
        window->item = "Row";
        window->uiChest = chest;
        window->closeBtn = close;
        chest->window = animations;
        missions = world().CreateObject("DailyMissions").AddComponent<DailyMissions>();
        DailyMissions::QuestsHolder preset;
        preset.reward = 100;
        for (int i = 0; i < count; ++i) {
            DailyMissions::Quest q;
            // The first mission counts merges and the others kills, so missions from the second on
            // share a type.
            q.type = i == 0 ? Type::MergeCount : Type::EnemyKilled;
            q.value = 5;
            q.reward = 10;
            preset.quests.push_back(q);
        }
        // Two equal presets, so that a skipped set has a next one, at index 1.
        missions->questsPresets = {preset, preset};
        missions->uiDailyMissions = window;
        missions->uiChest = chest;
        window->missions = missions;
        chest->missions = missions;
        // Its Start loads the set, as in a scene.
        world().Step(1.0f / 60);
    }
    // Adds the mission's whole need on top of what the saved counter holds, so the mission is
    // reached whatever the count was when the set was issued.
    void Reach(int mission) {
        const auto& q = missions->quests.quests[static_cast<std::size_t>(mission)];
        (void)saves->SetPref(q.prefs, PrefValue(saves->GetInt(q.prefs) + q.value));
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) world().Step(1.0f / 60);
    }

    Keldrath_Game::WindowAnimations* animations = nullptr;
    UIDailyMissions* window = nullptr;
    UIChest* chest = nullptr;
    platform::Button* close = nullptr;
    DailyMissions* missions = nullptr;
};

TEST_F(MissionsWindowTest, AMissionReachedWhileClosedIsPaidOnceWhenTheWindowShows) {
    Make(3);
    ASSERT_EQ(window->items.size(), 3u);
    const int coins = saves->GetInt(Prefs::Points);
    Reach(0);
    window->UpdateVisual(true);
    EXPECT_EQ(saves->GetInt(Prefs::Points), coins) << "hidden: nothing paid";
    EXPECT_TRUE(window->items[0]->IsCompleted());
    animations->ShowWindow();
    // The mission was completed while hidden and is paid now; the second call finds it paid and
    // adds nothing.
    window->UpdateVisual(true);
    window->UpdateVisual(true);
    EXPECT_EQ(saves->GetInt(Prefs::Points), coins + 10);
    EXPECT_FALSE(close->IsInteractable()) << "the row flies into the chest first";
    Run(3);
    EXPECT_TRUE(close->IsInteractable());
    EXPECT_FALSE(window->items[0]->gameObject().activeSelf());
    // The bar shows the share still unpaid: one of three missions paid leaves 2/3.
    EXPECT_NEAR(chest->Fill(), 2.0f / 3.0f, 1e-3f);
    // A restart the same day pays nothing again and rebuilds the paid row hidden.
    missions->Load();
    // A paid mission keeps its row, only hidden, so the indexes of the rows still match those of
    // the set.
    ASSERT_EQ(window->items.size(), 3u);
    EXPECT_FALSE(window->items[0]->gameObject().activeSelf());
    window->UpdateVisual(true);
    EXPECT_EQ(saves->GetInt(Prefs::Points), coins + 10);
}

TEST_F(MissionsWindowTest, TheChestPaysItsBonusOnceAtTheSetsOwnMissionCount) {
    struct Case {
        const char* name;
        int missions;
    };
    for (const Case& c : {Case{"three", 3}, Case{"a shorter preset", 2}}) {
        SCOPED_TRACE(c.name);
        (void)saves->SetPref(Prefs::QuestsSave, PrefValue(std::string()));
        Make(c.missions);
        animations->ShowWindow();
        const int coins = saves->GetInt(Prefs::Points);
        for (int i = 0; i < c.missions; ++i) Reach(i);
        window->UpdateVisual(true);
        Run(3);
        EXPECT_TRUE(missions->quests.moneyGetted);
        // Three missions give 30 + 100 = 130 coins and two give 20 + 100 = 120: the bonus comes at
        // the set's own count, not at a fixed three.
        EXPECT_EQ(saves->GetInt(Prefs::Points), coins + 10 * c.missions + 100);
        EXPECT_NEAR(chest->Fill(), 0.0f, 1e-3f);
        // The bonus has been paid by now; a further call returns 0 and leaves the coins alone.
        EXPECT_EQ(chest->UpdateBar(*missions), 0) << "paid earlier";
        EXPECT_EQ(saves->GetInt(Prefs::Points), coins + 10 * c.missions + 100);
        // The case's objects go before the next Make, and the step lets the removal take effect,
        // so that no earlier set stays beside the new one on the same counters.
        platform::Destroy(&window->gameObject());
        platform::Destroy(&missions->gameObject());
        world().Step(1.0f / 60);
    }
}

TEST_F(MissionsWindowTest, TheChestBarIsSetAtOnceWhileHiddenAndFullWithoutASet) {
    (void)saves->SetPref(Prefs::CompletedLevels, PrefValue(2));
    Make(3);
    // Two completed levels are one short of the three at which missions begin, so no set is
    // issued.
    EXPECT_FALSE(missions->hasSet);
    EXPECT_EQ(chest->UpdateBar(*missions), 0);
    EXPECT_FLOAT_EQ(chest->Fill(), 1.0f);
    (void)saves->SetPref(Prefs::CompletedLevels, PrefValue(3));
    missions->Load();
    Reach(0);
    // Paid straight through the missions component, so the hidden window has no part in it and the
    // bar can be read without running frames.
    ASSERT_TRUE(missions->PayMission(0));
    EXPECT_EQ(chest->UpdateBar(*missions), 0);
    EXPECT_NEAR(chest->Fill(), 2.0f / 3.0f, 1e-3f) << "hidden: no tween";
}

TEST_F(MissionsWindowTest, ATicketSkipsOneMissionOrTheWholeSetButNotUnderASecondFinger) {
    Make(3);
    animations->ShowWindow();
    auto* tickets = Template::Scriptable::TicketsRewardedData::Of(root.get());
    // Brings the tickets to exactly 2 whatever the store held: from 5 it adds -3.
    tickets->AddTickets(2 - tickets->TicketsCount());
    const int coins = saves->GetInt(Prefs::Points);
    // A second finger on the screen while the skip is pressed: nothing happens.
    world().input().BeginTouch(0, {100, 100});
    world().input().BeginTouch(1, {300, 300});
    world().Step(1.0f / 60);
    // The refusal below proves something only if both touches are down.
    ASSERT_EQ(world().input().touchCount(), 2);
    window->items[1]->Skip();
    EXPECT_EQ(tickets->TicketsCount(), 2);
    EXPECT_FALSE(missions->quests.quests[1].rewarded);
    world().input().EndTouch(0);
    world().input().EndTouch(1);
    // The ended touches need frames to leave the count, and the next skip must not meet them.
    world().StepFrames(2);
    ASSERT_EQ(world().input().touchCount(), 0);
    window->items[1]->Skip();
    // One ticket buys the mission: it counts as rewarded and pays its 10 coins.
    EXPECT_EQ(tickets->TicketsCount(), 1);
    EXPECT_TRUE(missions->quests.quests[1].rewarded);
    EXPECT_EQ(saves->GetInt(Prefs::Points), coins + 10);
    window->items[1]->Skip();
    EXPECT_EQ(tickets->TicketsCount(), 1) << "a paid mission is not skipped again";
    // The set's skip issues the next preset from today's counters.
    missions->Skip();
    EXPECT_EQ(tickets->TicketsCount(), 0);
    // The second preset is in use. Its mission starts unfinished and its row shows again, although
    // the same index was paid in the set before.
    EXPECT_EQ(missions->quests.last, 1);
    EXPECT_FALSE(missions->quests.quests[1].completed);
    ASSERT_EQ(window->items.size(), 3u);
    EXPECT_TRUE(window->items[1]->gameObject().activeSelf());
}

TEST_F(MissionsWindowTest, ARowCountsItsProgressUpInTheSameTimeWhateverItsNeed) {
    for (const int need : {10, 100}) {
        SCOPED_TRACE(need);
        // Each need gets a fresh world; otherwise Make would add a second window and set beside
        // the first.
        TearDown();
        SetUp();
        Make(1);
        // Replaces the preset's need of 5 after the set has loaded.
        missions->quests.quests[0].value = need;
        UIMissionItem& row = *window->items[0];
        row.valueText = world().CreateObject("Count").AddComponent<platform::Text>();
        animations->ShowWindow();
        Run(0.5f);
        // Half way: after the row's wait the count runs 0.2 s (a full bar takes 0.4 s).
        (void)saves->SetPref(Prefs::MergeCount, PrefValue(saves->GetInt(Prefs::MergeCount) + need / 2));
        window->UpdateVisual(true);
        // The wait takes about 0.5 s and the count to half 0.2 s. At 0.6 s the number is still on
        // its way; at 0.75 s, past 0.7, it stands at 5 of 10 or 50 of 100. A fixed number of steps
        // per second would make the larger need take ten times as long.
        Run(0.5f + 0.1f);
        EXPECT_LT(std::stoi(row.valueText->text()), need / 2) << "still counting";
        Run(0.15f);
        EXPECT_EQ(row.valueText->text(), std::to_string(need / 2));
    }
}

}  // namespace
