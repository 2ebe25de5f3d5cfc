// The after-battle pop-ups: which quests a battle advanced, and how one counts.
#include "lobby/quests/ui_quests_popups.h"

#include "lobby/tests/quests_fixture.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {

using QuestsSystem::UI::UIQuestsPopups;

// The cached snapshot and the pop-up queue are static and outlive the world of a single test.
class QuestsPopupsTest : public lobby_testing::QuestsFixture {
protected:
    // Without the reset, the next test could start with a cache or queue left by this one.
    void TearDown() override {
        UIQuestsPopups::ResetStatics();
        QuestsFixture::TearDown();
    }
};

TEST_F(QuestsPopupsTest, ABattlesAdvancedQuestsQueueOnePopupEachCountingToTheTarget) {
    QuestsSystem::QuestsManager* quests = Load();
    ASSERT_TRUE(quests->HasSets());
    // Starting at 3 instead of 0 shows that a pop-up begins from the snapshot. Over the cases the
    // kill quest runs 3, 5, 7, 8, 28.
    channel->KillEnemy(3);
    struct Case {
        const char* name;
        int kills, money;
        bool replaced;
        std::vector<const char*> quests;  // the pop-ups, in order
    };
    // One battle after another: the kill quest asks 10, the income quest 100.
    const std::vector<Case> cases = {
        {"nothing advanced", 0, 0, false, {}},
        {"a daily quest advanced", 2, 0, false, {"text_Kill"}},
        {"both sets advanced", 2, 40, false, {"text_Kill", "text_Income"}},
        {"a set replaced since", 1, 0, true, {}},
        {"pushed past its target", 20, 0, false, {"text_Kill"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The snapshot stands for the battle's start: it holds both sets' values and the end dates
        // that identify the sets.
        UIQuestsPopups::Snapshot cached = UIQuestsPopups::Take(*quests);
        // A different end date means the cached values belong to another set, so the kill that
        // follows must give no pop-up.
        if (c.replaced) cached.dailyEnd = "1/1/2000 12:00:00 AM";
        // The clamped comparison below matters in the last case: 8 plus 20 is 28, but the counter
        // stops at 10.
        if (c.kills) channel->KillEnemy(c.kills);
        if (c.money) channel->AddMoneyFromChest(c.money);
        std::deque<UIQuestsPopups::PopupData> out;
        UIQuestsPopups::Compare(cached, *quests, out);
        // The sizes must match before the loop indexes the expected list.
        ASSERT_EQ(out.size(), c.quests.size());
        for (std::size_t i = 0; i < out.size(); ++i) {
            const auto& p = out[i];
            EXPECT_EQ(p.questName, c.quests[i]);
            const bool daily = p.questName == "text_Kill";
            // Snapshot values are matched by position, and both the kill and the income quest come
            // first in their sets.
            EXPECT_EQ(p.startValue, daily ? cached.daily[0] : cached.special[0]);
            EXPECT_EQ(p.targetValue, daily ? 10 : 100);
            // What the counter counts to.
            EXPECT_EQ(std::min(p.endValue, p.targetValue),
                      std::min(p.startValue + (daily ? c.kills : c.money), p.targetValue));
        }
    }
    // A completed quest gives no more pop-ups.
    const UIQuestsPopups::Snapshot done = UIQuestsPopups::Take(*quests);
    // The quest stood at 28 of 10 when the snapshot was taken, so moving to 29 is progress but not
    // worth showing.
    channel->KillEnemy(1);
    std::deque<UIQuestsPopups::PopupData> none;
    UIQuestsPopups::Compare(done, *quests, none);
    EXPECT_TRUE(none.empty());
}

TEST_F(QuestsPopupsTest, TwoAdvancedQuestsWithOneTextMakeOnePopup) {
    // The daily set's merge quest reads as its kill quest.
    auto same = std::make_shared<QuestsSystem::QuestDataSO>(*ConfigAssets::Find<QuestsSystem::QuestDataSO>("quests/Merge"));
    same->questText = "text_Kill";
    ConfigAssets::Put("quests/Merge", same);
    // The manager is built after the asset is replaced, so its merge quest carries the shared
    // text.
    QuestsSystem::QuestsManager* quests = Load();
    ASSERT_EQ(quests->DailyQuests().size(), 2u);
    const UIQuestsPopups::Snapshot cached = UIQuestsPopups::Take(*quests);
    channel->KillEnemy(2);
    channel->MergeUnit();
    std::deque<UIQuestsPopups::PopupData> out;
    UIQuestsPopups::Compare(cached, *quests, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out.front().questName, "text_Kill");
    // The kill quest comes first and ends at 2; a 1 here would mean the merge quest's entry had
    // been kept.
    EXPECT_EQ(out.front().endValue, 2) << "the first of them";
}

// The whole sequence is driven by time: the panel slides in with the old value, counts up, then
// slides out. The steps below sample each phase, so changing the durations means revisiting them.
TEST_F(QuestsPopupsTest, APopupCountsItsProgressUpAfterTheBattle) {
    QuestsSystem::QuestsManager* quests = Load();
    ASSERT_TRUE(quests->HasSets());
    platform::GameObject& o = world().CreateObject("Popups");
    auto* popups = o.AddComponent<UIQuestsPopups>();
    platform::GameObject& panel = world().CreateObject("Panel", &o.transform());
    popups->popupUI.rect = panel.AddComponent<platform::RectTransform>();
    popups->popupUI.rect->SetSizeDelta({600, 170});
    popups->popupUI.valueText = world().CreateObject("Value", &panel.transform()).AddComponent<platform::Text>();
    world().StepFrames(2);
    // These kills come before the snapshot and give the counter its start of 3; the two after it
    // give the end of 5.
    channel->KillEnemy(3);
    UIQuestsPopups::CacheActualData();
    ASSERT_TRUE(UIQuestsPopups::HasCache());
    channel->KillEnemy(2);
    popups->StartPopupsLogic();
    ASSERT_EQ(UIQuestsPopups::Queue().size(), 1u);
    EXPECT_TRUE(popups->Running());
    const auto shown = [&] { return popups->popupUI.valueText->text(); };
    world().StepSeconds(1.55f);
    EXPECT_EQ(shown(), "(3/10)") << "in, before it counts";
    // At 2.65 seconds in all the count has finished while the panel is still shown.
    world().StepSeconds(1.1f);
    EXPECT_EQ(shown(), "(5/10)");
    world().StepSeconds(3.0f);
    // The sequence must end by itself once its queue is used up, here within 5.65 seconds.
    EXPECT_FALSE(popups->Running());
    EXPECT_LT(popups->popupUI.rect->anchoredPosition().x, -500) << "slid out";
    // A window opening stops a running sequence at once.
    UIQuestsPopups::CacheActualData();
    channel->KillEnemy(1);
    popups->StartPopupsLogic();
    popups->StopPopups();
    // No time has been stepped since the stop, so the sequence ends without playing its slide out.
    EXPECT_FALSE(popups->Running());
}

}  // namespace
