// The income chest: its content by time since its start, its capacities of
// zero, its damaged or far starts, the take, and the coins its growth sends
// into its figure.
#include <cmath>
#include <string>

#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "lobby/config/lobby_lobby_data_so.h"
#include "lobby/data/lobby_data_controller.h"
#include "lobby/income/lobby_coins_animator.h"
#include "lobby/income/lobby_coins_manager.h"
#include "lobby/world/lobby_arrows_pool.h"
#include "lobby/income/lobby_ui_chest_window.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "lobby/quests/quest_events_service.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/io/clock.h"
#include "platform/tests/world_fixture.h"
#include "platform/text/date_time.h"

namespace {

using Lobby::Lobby_CoinsManager;

// Builds a lobby around one income chest and checks its content against a clock that stands still
// until a test moves it. SetUp makes the chest but leaves it without Init. Start writes the start
// stamp first and then calls Init, so Init finds the stamp to count from. At moves the clock to a
// number of seconds past now, after which the tests read the chest directly, through its window or
// through its coin figure. Tests that need exact numbers set the capacities after Start, so
// nothing Init does can replace them.
class IncomeChestTest : public platform::testing::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        root = Template::Scriptable::GameDataObject::GetData();
        Template::Managers::GameManager::GameData = root;
        saves = root->main.saves.get();
        world().clock().SetFixed(now);
        platform::GameObject& o = world().CreateObject("Lobby");
        controller = o.AddComponent<Lobby::Lobby_DataController>();
        controller->Init(saves, Lobby::Lobby_LobbyDataSO::Get("LobbyData").get(), nullptr);
        chest = world().CreateObject("LobbyChest").AddComponent<Lobby_CoinsManager>();
    }
    void Start(const std::string& stamp) {
        controller->Data().SetTimeStamp(stamp);
        chest->Init(*controller, root);
    }
    // Counts from now and not from the clock's present reading, so calls don't add up: At(60)
    // followed by At(120) leaves the clock two minutes past now.
    void At(double seconds) { world().clock().SetFixed(now.AddSeconds(seconds)); }

    // A whole second, so a stamp written as text without fractions of a second reads back as the
    // same moment and string comparisons with now hold.
    const platform::DateTime now = platform::DateTime::FromParts(2026, 6, 10, 12, 0, 0, 0, platform::DateTimeKind::Utc);
    std::shared_ptr<Template::Scriptable::GameDataObject> root;
    Template::Scriptable::AbstractSavesDataObject* saves = nullptr;
    Lobby::Lobby_DataController* controller = nullptr;
    Lobby_CoinsManager* chest = nullptr;
};

TEST_F(IncomeChestTest, FillsByTicksWithGemsInStepAndStaysFull) {
    Start(now.ToString("G"));
    chest->maxMoney = 500;
    chest->maxGems = 5;
    struct Case {
        double seconds;
        int coins, gems;
        bool full;
    };
    // 0.1 gems round to 0, 2.5 to the even 2.
    for (const Case& c : {Case{59, 0, 0, false}, Case{60, 10, 0, false}, Case{25 * 60, 250, 2, false},
                          Case{50 * 60, 500, 5, true}, Case{1e7, 500, 5, true}}) {
        SCOPED_TRACE(c.seconds);
        At(c.seconds);
        // No frame is stepped and CalculateItems isn't called after the clock moves, so these
        // queries have to account for the passed time themselves.
        EXPECT_EQ(chest->IsFull(), c.full);
        EXPECT_EQ(chest->CalculatedCoins(), c.coins);
        EXPECT_EQ(chest->CalculatedGems(), c.gems);
    }
}

TEST_F(IncomeChestTest, ZeroCapacitiesAndAZeroCooldownNeverFillNorOverflow) {
    Start(now.ToString("G"));
    struct Case {
        int maxMoney, maxGems;
        float cooldown;
        int coins;
    };
    // Fullness hangs on the coins alone: with maxMoney 0 the chest isn't full whatever its gem
    // capacity, and with maxGems 0 it still fills to 500. The zero cooldown must yield no ticks
    // instead of a division by zero.
    for (const Case& c : {Case{0, 0, 60, 0}, Case{0, 5, 60, 0}, Case{500, 0, 60, 500}, Case{500, 5, 0, 0}}) {
        SCOPED_TRACE(c.maxMoney * 100 + c.maxGems);
        chest->maxMoney = c.maxMoney;
        chest->maxGems = c.maxGems;
        chest->coinsCooldown = c.cooldown;
        At(1e9);  // decades of ticks
        chest->CalculateItems();
        EXPECT_EQ(chest->CalculatedCoins(), c.coins);
        // A capacity of 0 makes the share 0/0, which is NaN in floating point unless it is handled
        // apart.
        EXPECT_FALSE(std::isnan(chest->FullCoinsPercent()) || std::isnan(chest->FullGemsPercent()));
        EXPECT_EQ(chest->IsFull(), c.coins > 0) << "a capacity of 0 never lights the lobby's badge";
    }
}

TEST_F(IncomeChestTest, AStartThatDoesNotHoldRestartsTheChestAndNothingCountsBeforeInit) {
    // Runs before Start, so the chest has no controller or configuration yet; the call has to
    // return quietly and leave the content at 0.
    chest->CalculateItems();
    EXPECT_FALSE(chest->IsFull());
    EXPECT_EQ(chest->CalculatedCoins(), 0);
    struct Case {
        const char* name;
        std::string stamp;
        bool restarts;
    };
    // A stamp restarts the chest when it is empty, can't be read or lies ahead of the clock, even
    // by a minute. An old stamp is kept however old it is: the first day of the calendar is over a
    // billion ticks back, and at 10 coins each that exceeds a 32-bit int, so the count must be
    // capped before it is narrowed.
    for (const Case& c : {Case{"empty", "", true}, Case{"unreadable", "yesterday", true},
                          Case{"ahead", now.AddSeconds(60).ToString("G"), true},
                          Case{"two years ahead", now.AddYears(2).ToString("G"), true},
                          Case{"an hour ago", now.AddSeconds(-3600).ToString("G"), false},
                          Case{"the calendar's first day", platform::DateTime::FromParts(1, 1, 1, 0, 0, 0).ToString("G"),
                               false}}) {
        SCOPED_TRACE(c.name);
        At(0);
        Start(c.stamp);
        // A restart shows as the stored stamp being replaced by the present moment; a stamp that
        // holds is left as it was.
        EXPECT_EQ(controller->Data().lastCoinsTimeStamp == now.ToString("G"), c.restarts);
        EXPECT_EQ(chest->CalculatedCoins() > 0, !c.restarts);
        EXPECT_LE(chest->CalculatedCoins(), chest->MaxMoney());
        // The content found at the lobby's opening flies no coin.
        EXPECT_FALSE(chest->IsChanged());
    }
}

TEST_F(IncomeChestTest, TakingPaysCountsForQuestsAndStartsAgain) {
    // The channel is only placed in the world and never handed to the chest, so the take has to
    // find it there.
    auto* channel = world().CreateObject("QuestEventsService").AddComponent<QuestsSystem::QuestEventsService>();
    int counted = 0;
    channel->OnCollectIncome.Add(chest, [&](int coins) { counted += coins; });
    Start(now.AddSeconds(-25 * 60).ToString("G"));
    const int coins = saves->GetInt(Prefs::Points), gems = saves->GetInt(Prefs::Gems);
    // Read before the take, which empties the chest; afterwards these numbers could no longer be
    // had from it.
    const int content = chest->CalculatedCoins(), gemContent = chest->CalculatedGems();
    ASSERT_GT(content, 0);
    chest->GrabCoins();
    EXPECT_EQ(counted, content);
    EXPECT_EQ(saves->GetInt(Prefs::Points), coins + content);
    EXPECT_EQ(saves->GetInt(Prefs::Gems), gems + gemContent);
    EXPECT_EQ(chest->CalculatedCoins(), 0);
    // The take writes the present moment as the new start, which is what brings the content back
    // to 0. The clock doesn't move before the second take, so that one finds nothing to pay.
    EXPECT_EQ(controller->Data().lastCoinsTimeStamp, now.ToString("G"));
    // Nothing to take twice.
    chest->GrabCoins();
    EXPECT_EQ(saves->GetInt(Prefs::Points), coins + content);
}

TEST_F(IncomeChestTest, TheWindowsBarsShowTheContentAndTheButtonTakesIt) {
    Start(now.ToString("G"));
    chest->maxMoney = 500;
    chest->maxGems = 5;
    platform::GameObject& o = world().CreateObject("IncomeChestWindow");
    auto* window = o.AddComponent<Lobby::Lobby_UIChestWindow>();
    window->Init(*chest);
    // Wires one bar as a background 400 wide with a fill of width 0 inside it. The fill's width is
    // what the window sets, so half a capacity must give 200.
    const auto bar = [&](Lobby::Lobby_UIChestWindow::Bar& b, const char* name) {
        platform::GameObject& back = world().CreateObject(name, &o.transform());
        b.bar = back.AddComponent<platform::RectTransform>();
        b.bar->SetSizeDelta({400, 30});
        platform::GameObject& fill = world().CreateObject("Fill", &back.transform());
        b.value = fill.AddComponent<platform::RectTransform>();
        b.value->SetSizeDelta({0, 30});
        b.text = world().CreateObject("Text", &back.transform()).AddComponent<platform::Text>();
    };
    bar(window->goldBar, "Gold");
    bar(window->gemsBar, "Gems");
    window->button = world().CreateObject("Take", &o.transform()).AddComponent<platform::Button>();

    // Empty: 0 of each capacity, nothing to take.
    window->UpdateVisuals();
    EXPECT_EQ(window->goldBar.text->text(), "0/500");
    EXPECT_EQ(window->gemsBar.text->text(), "0/5");
    EXPECT_FALSE(window->button->interactable());
    At(25 * 60);
    // Brings the chest's content up to the moved clock before the window is asked to draw it.
    chest->CalculateItems();
    window->UpdateVisuals();
    EXPECT_EQ(window->goldBar.text->text(), "250/500");
    EXPECT_FLOAT_EQ(window->goldBar.value->sizeDelta().x, 200);
    // Only the width follows the content; the fill keeps the height it was given.
    EXPECT_FLOAT_EQ(window->goldBar.value->sizeDelta().y, 30);
    EXPECT_TRUE(window->button->interactable());
    const int coins = saves->GetInt(Prefs::Points);
    window->GrabCoins();
    EXPECT_EQ(saves->GetInt(Prefs::Points), coins + 250);
    // UpdateVisuals isn't called here: the window's own take has to refresh the bars and the
    // button.
    EXPECT_EQ(window->goldBar.text->text(), "0/500");
    EXPECT_FALSE(window->button->interactable());
}

// Arrows landing in a target feed the chest's figure: one coin flies after the chest grew, none after that
// until it grows again, and the coin ends hidden in the chest.
TEST_F(IncomeChestTest, OnlyTheFirstLandingAfterTheChestGrewSendsACoin) {
    // The pool refers to its arrow by template name, so the name is registered before the pool's
    // Init.
    world().templates().Register("Arrow", [](platform::GameObject&) {});
    auto* pool = world().CreateObject("Arrows").AddComponent<Lobby::Lobby_ArrowsPool>();
    pool->arrow = "Arrow";
    pool->Init();
    platform::Transform& target = world().CreateObject("Target").transform();
    target.SetPosition({5, 0, 0});
    auto* figure = world().CreateObject("Figure").AddComponent<Lobby::Lobby_CoinsAnimator>();
    figure->chest = &world().CreateObject("Pile").transform();
    platform::GameObject& coin = world().CreateObject("Coin");
    figure->coins.emplace_back(&coin.transform());
    Start(now.ToString("G"));
    chest->maxMoney = 500;
    figure->Init(*chest);
    world().StepFrames(3);
    const auto land = [&] {
        // A flight time of 0 lands within the call, so the coin count read next already includes
        // this landing. The chest passed last is what the landing reports to.
        pool->Fly(*pool->GetArrow(), target.position(), 0, &target, chest);
        return figure->Flying();
    };
    EXPECT_EQ(land(), 0) << "nothing grew yet";
    // One tick, 10 coins. The frame that follows lets the chest notice its growth and raise
    // IsChanged.
    At(60);
    world().StepFrames(1);
    ASSERT_TRUE(chest->IsChanged());
    EXPECT_EQ(land(), 1);
    // The landing uses up the change, which is why a further landing sends nothing until the next
    // tick.
    EXPECT_FALSE(chest->IsChanged());
    world().StepSeconds(figure->flightTime + 0.1f);
    EXPECT_EQ(figure->Flying(), 0);
    EXPECT_FALSE(coin.activeSelf()) << "in the chest";
    EXPECT_EQ(land(), 0) << "the chest has not grown since";
    At(120);
    world().StepFrames(1);
    EXPECT_EQ(land(), 1);
}

TEST_F(IncomeChestTest, TheLobbyOpensOnTheChestsPileAsItStandsAndFliesNoCoinForIt) {
    auto* figure = world().CreateObject("Figure").AddComponent<Lobby::Lobby_CoinsAnimator>();
    figure->pile = &world().CreateObject("Pile").transform();
    figure->chest = figure->pile;
    figure->coins.emplace_back(&world().CreateObject("Coin").transform());
    Start(now.AddSeconds(-25 * 60).ToString("G"));  // half full
    chest->maxMoney = 500;
    // Start ran with the chest's earlier capacity, so the content is worked out again for 500
    // before the figure reads it.
    chest->CalculateItems();
    figure->Init(*chest);
    EXPECT_TRUE(figure->pile->gameObject().activeSelf());
    // The pile's height runs from 0.25 up to 1 with the coin share: 250/500 gives 0.25 + 0.75 *
    // 0.5 = 0.625, set within Init without a frame.
    EXPECT_FLOAT_EQ(figure->pile->localScale().y, 0.25f + 0.75f * 0.5f) << "at once";
    world().StepSeconds(1);
    EXPECT_FLOAT_EQ(figure->pile->localScale().y, 0.25f + 0.75f * 0.5f);
    EXPECT_FALSE(chest->IsChanged());
    EXPECT_EQ(figure->Flying(), 0);
    // Full: the pile grows to the chest's top over a moment.
    At(50 * 60);
    world().StepFrames(1);
    // One frame after the chest fills the pile must still be below its top, which tells a gradual
    // growth from a jump.
    EXPECT_LT(figure->pile->localScale().y, 1.0f);
    world().StepSeconds(Lobby::Lobby_CoinsAnimator::kPileSeconds);
    EXPECT_FLOAT_EQ(figure->pile->localScale().y, 1.0f);
}

}  // namespace
