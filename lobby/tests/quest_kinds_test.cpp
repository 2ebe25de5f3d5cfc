// Quest kinds counting the channel's events, reward scaling and the registry.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "lobby/quests/quest_base.h"
#include "lobby/quests/quest_events_service.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/tests/world_fixture.h"

namespace {

using QuestsSystem::QuestBase;
using QuestsSystem::QuestBuilder;
using QuestsSystem::QuestEventsService;

// Follows quest kinds from the registry to the count: Make takes a prototype by name from
// QuestBuilder and has it create a quest with its own target, value and reward. After Init the
// quest counts events raised on the channel, until it is disposed or destroyed. The tests without
// this fixture check reward scaling and the registry, which need no world.
class QuestKindsTest : public platform::testing::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        channel = world().CreateObject("Quests").AddComponent<QuestEventsService>();
    }
    std::unique_ptr<QuestBase> Make(const std::string& kind, int target, int value = 0) {
        auto proto = QuestBuilder::GetQuestByName(kind);
        EXPECT_TRUE(proto) << kind;
        // The check above records a failure but does not stop, so a missing kind has to leave here
        // before the call.
        if (!proto) return nullptr;
        return proto->InstanceQuest("text", target, value, 7, QuestBase::QuestReward(1, 15, 2), false);
    }
    QuestEventsService* channel = nullptr;
};

TEST_F(QuestKindsTest, EachKindCountsItsOwnEventByItsAmount) {
    auto income = Make("QuestBaseCollectIncome", 1000);
    auto kills = Make("QuestBaseKillEnemy", 5);
    auto merges = Make("QuestBaseUpgradeUnit", 3);
    auto ads = Make("QuestBaseGetArcherByAd", 1);
    // Init comes before the events, because it is what makes a quest listen to the channel.
    for (auto* q : {income.get(), kills.get(), merges.get(), ads.get()}) q->Init();
    int changed = 0;
    channel->OnLobbyQuestChanged.Add([&] { ++changed; });
    channel->AddMoneyFromChest(350);
    channel->KillEnemy(5);
    channel->KillEnemy();
    channel->MergeUnit();
    channel->BuyArcherByAd();
    EXPECT_EQ(income->Value(), 350);
    // 5 from the first event and 1 from the one raised without an amount.
    EXPECT_EQ(kills->Value(), 6);
    EXPECT_TRUE(kills->IsCompleted());  // past the target, still completed
    EXPECT_EQ(merges->Value(), 1);
    EXPECT_EQ(ads->Value(), 1);
    EXPECT_EQ(changed, 3);  // kills do not touch the lobby
    // Disposed quests stop counting.
    merges->Dispose();
    channel->MergeUnit();
    EXPECT_EQ(merges->Value(), 1);
    // A quest destroyed while counting leaves no listener behind.
    kills.reset();
    // This quest was not disposed by hand: its destruction has to take the listener off, or the
    // next event would call a dead quest.
    EXPECT_EQ(channel->OnKillEnemy.Count(), 0u);
}

TEST_F(QuestKindsTest, ValuesSaturateAndTargetsOfZeroAreCompleted) {
    // The value starts one below the largest int32: the first use reaches the limit, and the
    // second must stay there instead of wrapping to a negative number.
    auto q = Make("QuestBaseUseMagic", 10, std::numeric_limits<std::int32_t>::max() - 1);
    q->Init();
    channel->UseMagic();
    channel->UseMagic();
    EXPECT_EQ(q->Value(), std::numeric_limits<std::int32_t>::max());
    // These quests start at value 0, which already meets a target of 0 or -3.
    for (int target : {0, -3}) EXPECT_TRUE(Make("QuestBaseUseMagic", target)->IsCompleted()) << target;
    EXPECT_FALSE(Make("QuestBaseUseMagic", 2, 1)->IsCompleted());
}

TEST(QuestReward, CoinsScaleHalvesToEvenAndClamp) {
    struct Case {
        int money;
        float factor;
        int expected;
    };
    // 15 x 1.5 = 22.5 goes to the even 22 and 25 x 1.5 = 37.5 to the even 38. The last two
    // products leave the int32 range and stop at its ends.
    for (const Case& c : {Case{15, 1.5f, 22}, Case{25, 1.5f, 38}, Case{10, 0.0f, 0},
                          Case{std::numeric_limits<std::int32_t>::max(), 4.0f, std::numeric_limits<std::int32_t>::max()},
                          Case{-1000, 3e9f, std::numeric_limits<std::int32_t>::min()}}) {
        QuestBase::QuestReward r(3, c.money, 4);
        r.MultiplyCoins(c.factor);
        EXPECT_EQ(r.Money(), c.expected) << c.money << " x " << c.factor;
        EXPECT_EQ(r.BattlePassScores(), 3);
        EXPECT_EQ(r.Gems(), 4);
    }
}

TEST(QuestRegistry, NamesAreExactAndInOrder) {
    EXPECT_EQ(QuestBuilder::GetQuestNames(),
              (std::vector<std::string>{"QuestBaseCollectIncome", "QuestBaseCompleteLevels", "QuestBaseGetArcherByAd",
                                        "QuestBaseKillEnemy", "QuestBaseUpgradeUnit", "QuestBaseUseMagic"}));
    // The lookup minds upper and lower case and has no entry for the bare base name; a miss gives
    // null, so a caller has to check the result.
    for (const char* name : {"questbasekillenemy", "QuestBase", "Nothing"})
        EXPECT_EQ(QuestBuilder::GetQuestByName(name), nullptr) << name;
    auto proto = QuestBuilder::GetQuestByName("QuestBaseKillEnemy");
    ASSERT_TRUE(proto);
    EXPECT_STREQ(proto->KindName(), "QuestBaseKillEnemy");
    // The full copy keeps its own reward: scaling it leaves the source alone.
    const QuestBase::QuestReward source(1, 10, 0);
    auto quest = proto->InstanceQuest("t", 3, 0, 1, source, false);
    quest->MultiplyReward(2);
    EXPECT_EQ(quest->Reward().Money(), 20);
    EXPECT_EQ(source.Money(), 10);
}

}  // namespace
