// The quests window's rows, countdowns and badge over a live manager.
#include <string>
#include <vector>

#include "framework/save/abstract_saves_data_object.h"
#include "lobby/data/lobby_data_controller.h"
#include "lobby/lobby_ui_manager.h"
#include "lobby/quests/lobby_quest_item.h"
#include "lobby/quests/lobby_quests_button_indicator.h"
#include "lobby/quests/lobby_quests_window.h"
#include "lobby/tests/quests_fixture.h"
#include "platform/core/game_object.h"
#include "platform/json/json.h"
#include "platform/text/date_time.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace {

using Lobby::Lobby_QuestItem;
using Lobby::Lobby_QuestsWindow;

// The manager, the data controller and the lobby hub work on one save, so a claim made through a
// row can be checked in the coins and in the quests' record.
class QuestsWindowTest : public lobby_testing::QuestsFixture {
protected:
    void SetUp() override {
        QuestsFixture::SetUp();
        quests = Load();
        // The generated sets are written before a test starts, so a later pending save comes from
        // the test's own events.
        world().StepFrames(2);
        platform::GameObject& lobby = world().CreateObject("Lobby");
        controller = lobby.AddComponent<Lobby::Lobby_DataController>();
        // The controller gets raw pointers; the fixture's root and lobbyData keep the objects
        // alive.
        controller->Init(saves, lobbyData.get(), nullptr);
        hub = lobby.AddComponent<Lobby::Lobby_UIManager>();
    }
    // A row as the lobby authors it, reduced to what it shows.
    Lobby_QuestItem& Row() {
        // The world owns the row, so the returned reference holds until the object or the world is
        // destroyed.
        platform::GameObject& o = world().CreateObject("Row");
        o.AddComponent<platform::RectTransform>();
        auto* row = o.AddComponent<Lobby_QuestItem>();
        const auto text = [&](const char* name) {
            platform::GameObject& t = world().CreateObject(name);
            t.transform().SetParent(&o.transform());
            return t.AddComponent<platform::Text>();
        };
        row->text = text("Text");
        row->rewardText = text("Reward");
        row->scoresText = text("Scores");
        row->competedText = text("Completed");
        row->barText = text("BarText");
        // The loop goes over the addresses of the row's two button fields, so each assignment
        // fills the field itself.
        for (auto* b : {&row->goButton, &row->claimButton}) {
            platform::GameObject& bo = world().CreateObject("Button");
            bo.transform().SetParent(&o.transform());
            *b = bo.AddComponent<platform::Button>();
        }
        platform::GameObject& bar = world().CreateObject("Bar");
        bar.transform().SetParent(&o.transform());
        row->bar = bar.AddComponent<platform::RectTransform>();
        // The width of 200 is the full-progress length against which the fill is measured.
        row->bar->SetSizeDelta({200, 20});
        platform::GameObject& fill = world().CreateObject("Fill");
        fill.transform().SetParent(&bar.transform());
        row->value = fill.AddComponent<platform::RectTransform>();
        return *row;
    }
    // Only the button's own switch is read, so an inactive parent does not change the answer.
    static bool Shows(const platform::Ref<platform::Button>& b) { return b->gameObject().activeSelf(); }

    QuestsSystem::QuestsManager* quests = nullptr;
    Lobby::Lobby_DataController* controller = nullptr;
    Lobby::Lobby_UIManager* hub = nullptr;
};

// The daily text leaves the days out while time remains: 6 days and 3661 seconds read 01h 01m 01s
// for the daily set and 06d 01h 01m 01s for the special one. At zero both use the form with days.
TEST_F(QuestsWindowTest, CountdownsReadTheEndDateAndShowPassedOrUnreadableAsZero) {
    const platform::DateTime now = platform::DateTime::FromParts(2026, 6, 10, 12, 0, 0, 0, platform::DateTimeKind::Utc);
    // The current time is passed in as Unix seconds, so the formatting is tested without the
    // world's clock.
    const double at = now.ToUnixSeconds();
    struct Case {
        std::string end;
        const char* daily;
        const char* special;
    };
    for (const Case& c : {Case{now.AddSeconds(86399).ToString("G"), "23h 59m 59s", "00d 23h 59m 59s"},
                          Case{now.AddSeconds(6 * 86400 + 3661).ToString("G"), "01h 01m 01s", "06d 01h 01m 01s"},
                          Case{now.AddSeconds(-5).ToString("G"), "00d 00h 00m 00s", "00d 00h 00m 00s"},
                          Case{"not a date", "00d 00h 00m 00s", "00d 00h 00m 00s"}}) {
        SCOPED_TRACE(c.end);
        EXPECT_EQ(Lobby_QuestsWindow::DailyCountdown(c.end, at), c.daily);
        EXPECT_EQ(Lobby_QuestsWindow::SpecialCountdown(c.end, at), c.special);
    }
}

TEST_F(QuestsWindowTest, ARowShowsGoThenClaimThenItsCompletedTextDimmed) {
    auto& quest = *quests->DailyQuests()[0];  // kill 10 enemies, 15 coins
    Lobby_QuestItem& row = Row();
    // Init ties the row to this quest, which is how the kills below change its texts without
    // another call.
    row.Init(quest, quests, *controller, nullptr, *hub, false, false, 0, 0);
    EXPECT_TRUE(Shows(row.goButton));
    EXPECT_FALSE(Shows(row.claimButton));
    EXPECT_EQ(row.barText->text(), "0/10");
    EXPECT_NE(row.rewardText->text().find("<sprite=4>15"), std::string::npos);

    // Counting while the row shows refreshes it; past the target the bar runs on.
    channel->KillEnemy(12);
    EXPECT_EQ(row.barText->text(), "12/10");
    // Progress of 12 out of 10 gives 1.2 times the bar's 200, so the fill is not clamped.
    EXPECT_FLOAT_EQ(row.value->sizeDelta().x, 240);
    EXPECT_FALSE(Shows(row.goButton));
    EXPECT_TRUE(Shows(row.claimButton));

    // The balance is taken before the claim so that the check does not depend on the starting
    // coins.
    const int coins = saves->GetInt(Prefs::Points);
    row.claimButton->Press();
    EXPECT_FALSE(Shows(row.goButton));
    EXPECT_FALSE(Shows(row.claimButton));
    EXPECT_TRUE(row.competedText->gameObject().activeSelf());
    // The null check comes first because the alpha is read through this component on the next
    // line.
    ASSERT_NE(row.gameObject().GetComponent<platform::CanvasGroup>(), nullptr);
    EXPECT_FLOAT_EQ(row.gameObject().GetComponent<platform::CanvasGroup>()->alpha, 0.5f);
    // At eight levels the reward is not scaled up, so the asset's 15 coins are paid as they stand.
    EXPECT_EQ(saves->GetInt(Prefs::Points), coins + 15);
    // The quests' record already says claimed when the lobby's save writes the file.
    EXPECT_TRUE(Stored().dailyQuests.quests[0].isRewardClaimed);
    // The record was read as claimed with no frame stepped, so the claim wrote at once and left no
    // deferred write behind.
    EXPECT_FALSE(quests->isSaveInProcess);
    // A second press pays nothing.
    row.Claim();
    // Claim is called directly because the button is hidden by now; the quest's claimed state has
    // to refuse the second payment.
    EXPECT_EQ(saves->GetInt(Prefs::Points), coins + 15);
}

// The badge needs a quest that is complete and unclaimed, while the button needs only that sets
// exist.
TEST_F(QuestsWindowTest, TheBadgeFollowsClaimableQuestsAndTheButtonTheSets) {
    platform::GameObject& button = world().CreateObject("QuestsButton");
    platform::GameObject& badge = world().CreateObject("QuestsBadge");
    auto* indicator = button.AddComponent<Lobby::Lobby_QuestsButtonIndicator>();
    indicator->indicator = &badge;
    indicator->button = &button;
    indicator->Init(quests, *controller);
    EXPECT_TRUE(button.activeSelf());
    EXPECT_FALSE(badge.activeSelf());
    channel->KillEnemy(10);
    // The quest events alone are not relied on here: the controller's change notice is what makes
    // the indicator look again.
    controller->ChangeData();
    EXPECT_TRUE(badge.activeSelf());
    // The quest is claimed directly, without a row, so the badge has to read the quest's state and
    // not the window's.
    quests->DailyQuests()[0]->ClaimReward();
    controller->ChangeData();
    EXPECT_FALSE(badge.activeSelf());

    // Below eight completed levels there are no sets: no button.
    Levels(7);
    (void)saves->SetPref(Prefs::QuestsSave, PrefValue(std::string()));
    // Load destroys the manager the indicator was using, so Init has to be called again with the
    // new one.
    indicator->Init(Load(), *controller);
    EXPECT_FALSE(button.activeSelf());
}

// With five quests the last three are indexes 2 to 4: a claim at 3 scrolls to the end and one at 1
// does not. With three quests, even the last one leaves the list at its top.
TEST_F(QuestsWindowTest, TheSpecialListScrollsToItsEndOnlyForAClaimAmongTheLastThreeOfFourOrMore) {
    struct Case {
        const char* name;
        std::vector<std::string> special;
        // This is a zero-based index into the special set.
        int completed;  // the special quest made claimable
        float position;
    };
    Asset("Income2", 201, "QuestBaseCollectIncome", 50, 10);
    Asset("Magic2", 202, "QuestBaseUseMagic", 2, 10);
    const std::vector<std::string> five{"Income", "Magic", "Levels", "Income2", "Magic2"};
    for (const Case& c : {Case{"three, the last claimable", {"Income", "Magic", "Levels"}, 2, 1},
                          Case{"five, the fourth claimable", five, 3, 0}, Case{"five, the second claimable", five, 1, 1}}) {
        SCOPED_TRACE(c.name);
        // A single pool is enough, since a load from an empty save takes cursor 0.
        lobbyData->specialQuestsControlled = {Pool{c.special}};
        world().StepFrames(2);  // the last sets written
        (void)saves->SetPref(Prefs::QuestsSave, PrefValue(std::string()));
        // A new run: the assets of every pool are gathered again.
        QuestsSystem::QuestsManager::AllQuests().clear();
        quests = Load();
        // A quest whose asset was not gathered would be dropped, which would shift the index used
        // below.
        ASSERT_EQ(quests->SpecialQuests().size(), c.special.size());
        auto& quest = *quests->SpecialQuests()[static_cast<std::size_t>(c.completed)];
        // Adding the full target to a new quest makes it claimable without sending an event that
        // other quests of the same kind would also count.
        quest.AddValue(quest.TargetValue());

        platform::Canvas& canvas = platform::ui::CreateCanvas("Window");
        // A view 500 high over content 1500 high leaves 1000 to scroll, so top and bottom are
        // distinct positions.
        platform::RectTransform& view = platform::ui::CreateRect("View", canvas.rectTransform(), {}, {600, 500});
        platform::RectTransform& content = platform::ui::CreateRect("Content", view, {}, {0, 1500});
        // Anchors and pivot at the top make a content position of 0 the start of the list, which
        // the scroll reports as 1.
        content.SetAnchors({0, 1}, {1, 1});
        content.SetPivot({0, 1});
        content.SetAnchoredPosition({0, 0});
        auto* window = canvas.gameObject().AddComponent<Lobby_QuestsWindow>();
        window->scroll = view.gameObject().AddComponent<platform::ScrollRect>();
        window->scroll->content = &content;
        window->scroll->horizontal = false;
        window->Init(quests, *controller, *hub);
        // The list must start at its top, or a result of 1 would not show that ScrollToBottom left
        // it alone.
        ASSERT_FLOAT_EQ(window->scroll->verticalNormalizedPosition(), 1);
        window->ScrollToBottom();
        EXPECT_FLOAT_EQ(window->scroll->verticalNormalizedPosition(), c.position);
        // The window refers to this case's manager, so it has to go before the next case's Load
        // destroys that manager.
        world().DestroyNow(canvas.gameObject());
    }
}

}  // namespace
