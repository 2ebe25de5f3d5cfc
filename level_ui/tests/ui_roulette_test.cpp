// The win screen's multiplier roulette in a real level scene: the switch,
// the dial variants, the sector under the pointer, the payouts by every road
// (ticket, watched ad, ad closed early, no ad, no-thanks, chest sector), the
// no-thanks delay in real time and the listeners it leaves behind.
#include <string>
#include <vector>

#include "framework/level_end/ui_manager.h"
#include "framework/popups/tickets_rewarded_data.h"
#include "framework/tests/flow_fixture.h"
#include "framework/tests/lobby_pass.h"
#include "level_ui/level_end/coin_exploder.h"
#include "level_ui/level_end/ui_roulette_chance.h"
#include "level_ui/level_end/ui_roulette_logic.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/testing/scripted_ad_mediation.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "services/ads/analytics_manager.h"

namespace {

using flow_testing::kFrame;
using Keldrath_Game::UI::ControlledRandom;
using Keldrath_Game::UI::UIRouletteChance;
using Keldrath_Game::UI::UIRouletteLogic;
using Template::Managers::UIManager;
using Type = UIRouletteLogic::SectorType;

TEST(RouletteDial, VariantBySharesOfTheDraw) {
    const std::vector<std::pair<float, int>> cases = {{0.0f, 4}, {0.33f, 4}, {0.34f, 5}, {0.66f, 5},
                                                      {0.67f, 6}, {1.0f, 6}};
    for (const auto& [v, variant] : cases) EXPECT_EQ(UIRouletteLogic::VariantFor(v), variant) << v;
}

TEST(RouletteDial, SectorBoundsAreStrict) {
    const std::vector<UIRouletteLogic::Sector> sectors = {{Type::X2, 0, 60}, {Type::X3, 60, 120}, {Type::Chest, 130, 190}};
    struct Case {
        float z;
        const UIRouletteLogic::Sector* expected;
    };
    const std::vector<Case> cases = {{30, &sectors[0]}, {60, nullptr},  {60.5f, &sectors[1]},
                                     {125, nullptr},    {0, nullptr},   {180, &sectors[2]},
                                     {200, nullptr}};
    for (const auto& c : cases) EXPECT_EQ(UIRouletteLogic::SectorAt(sectors, c.z), c.expected) << c.z;
}

// The streak rule: a fourth equal outcome in a row turns over, and the count
// carries over between switches of the same name.
class Recorder : public ControlledRandom {
public:
    std::vector<bool>* out = nullptr;

protected:
    void OnActive(bool state) override { out->push_back(state); }
};

class RouletteStreakTest : public platform::testing::WorldTest {};

TEST_F(RouletteStreakTest, FourthEqualOutcomeTurnsOverAcrossLevels) {
    std::vector<bool> always, never;
    for (int level = 0; level < 8; ++level) {
        auto& o = world().CreateObject("Level " + std::to_string(level));
        auto* a = o.AddComponent<Recorder>();
        a->out = &always;
        a->Init(1.0f, "always");
        auto* n = o.AddComponent<Recorder>();
        n->out = &never;
        n->Init(0.0f, "never");
    }
    EXPECT_EQ(always, (std::vector<bool>{true, true, true, false, true, true, true, false}));
    EXPECT_EQ(never, (std::vector<bool>{false, false, false, true, false, false, false, true}));
}

class RouletteTest : public flow_testing::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        ads = &platform::ServicesOf(world()).Install<platform::ScriptedAdMediation>(world().dispatcher());
        unit = platform::ServicesOf(world()).keys().rewardedAdUnitAndroid;
        (void)saves().SetPref(Prefs::CompletedLevels, 1);
        (void)saves().SetPref(Prefs::Points, 100);
        (void)GameManager::LoadLevel(gameData_, false);
        world().Step(kFrame);
        ui = UIManager::Instance.get();
        ASSERT_NE(ui, nullptr);
        world().StepSeconds(1.1f);  // the ad SDK starts a second after consent
        ads->DeliverInitialized();
        world().Step(kFrame);
        tickets = Template::Scriptable::TicketsRewardedData::Current();
        ASSERT_NE(tickets, nullptr);
    }
    // Wins with the switch set to `chance` and shows the win screen.
    void Win(float chance) {
        auto* sw = ui->winUI->GetComponentInChildren<UIRouletteChance>(true);
        ASSERT_NE(sw, nullptr);
        sw->chance = chance;
        ControlledRandom::randoms.clear();  // the streak rule has its own test
        ui->Win();
        world().StepSeconds(UIManager::kWinWait + 0.1f);
        world().StepFrames(2);
        ASSERT_TRUE(ui->calculated());
        logic = ui->winUI->GetComponentInChildren<UIRouletteLogic>(true);
        ASSERT_NE(logic, nullptr);
        rewardCoins = ui->reward.coinsCount;
        ASSERT_GT(rewardCoins, 0);
    }
    // Puts the pointer in the middle of the first sector of `type`.
    void PointAt(Type type) {
        logic->rotationTween.Kill();
        // The four-sector dial has no chest: the case reads the five-sector one.
        if (type == Type::Chest && logic->selectedVariant == 4) logic->selectedVariant = 5;
        for (const auto& s : logic->SelectedSectors())
            if (s.sectorType == type) {
                logic->pointerParent->transform().SetLocalEulerAngles({0, 0, (s.leftAngle + s.rightAngle) / 2});
                logic->UpdateSector();
                ASSERT_EQ(logic->currentSectorType, type);
                return;
            }
        GTEST_SKIP() << "no such sector on this dial";
    }
    platform::Button& AdButton() { return *logic->rewardedButton.button; }
    platform::Button& NoThanks() { return *logic->noThanksBtn->GetComponent<platform::Button>(); }
    [[nodiscard]] int Points() { return saves().GetInt(Prefs::Points); }

    platform::ScriptedAdMediation* ads = nullptr;
    std::string unit;
    UIManager* ui = nullptr;
    UIRouletteLogic* logic = nullptr;
    Template::Scriptable::TicketsRewardedData* tickets = nullptr;
    int rewardCoins = 0;
};

TEST_F(RouletteTest, SwitchShowsTheRouletteOrThePlainNextButton) {
    Win(0.0f);
    EXPECT_FALSE(logic->gameObject().activeInHierarchy());
    EXPECT_TRUE(ui->nextBtn->gameObject().activeInHierarchy());
    EXPECT_TRUE(ui->coinsAdd->activeSelf()) << "the plain reward shows at once";
    EXPECT_EQ(Points(), 100 + rewardCoins);
}

TEST_F(RouletteTest, OpeningShowsOneDialTheLabelsAndASwingingPointer) {
    Win(1.0f);
    ASSERT_TRUE(logic->gameObject().activeInHierarchy());
    EXPECT_FALSE(ui->nextBtn->gameObject().activeInHierarchy());
    int shown = 0;
    for (auto* v : {logic->variant4GM.get(), logic->variant5GM.get(), logic->variant6GM.get()}) shown += v->activeSelf();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(logic->text->text(), std::to_string(rewardCoins) + " <sprite=4>");
    // The pointer swings, and the label follows the sector under it.
    std::vector<std::string> labels;
    for (int i = 0; i < 120; ++i) {
        world().Step(kFrame);
        if (labels.empty() || labels.back() != logic->buttonText->text()) labels.push_back(logic->buttonText->text());
    }
    EXPECT_GT(labels.size(), 2u);
    for (const auto& l : labels) EXPECT_NE(l.find(" <sprite=4>"), std::string::npos) << l;
}

struct Payout {
    const char* name;
    Type sector;
    int tickets;       // tickets before the press
    bool adReady;
    bool adPays;       // the ad was watched to its end
    bool viaNoThanks;  // the no-thanks button instead of the ad button
    int factor;        // reward coins paid in all, as a multiple of the reward
    float multiply;    // the level's multiplier after the choice
    int ticketsAfter;
    bool answers = true;  // false: the ad never reports displayed or closed
};

TEST_F(RouletteTest, PayoutsByEveryRoad) {
    const std::vector<Payout> cases = {
        {"ticket x3", Type::X3, 1, false, false, false, 3, 3, 0},
        {"ad watched x2", Type::X2, 0, true, true, false, 2, 2, 0},
        {"ad watched x4", Type::X4, 0, true, true, false, 4, 4, 0},
        {"ad closed early", Type::X3, 0, true, false, false, 1, 1, 0},
        {"no ad at all", Type::X3, 0, false, false, false, 1, 1, 0},
        {"no thanks", Type::X4, 2, true, false, true, 1, 1, 2},
        {"chest sector", Type::Chest, 1, false, false, false, 1, 1, 0},
        {"ad never answers", Type::X4, 0, true, false, false, 1, 1, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        if (c.tickets) tickets->AddTickets(c.tickets);
        ads->SetReady(platform::AdFormat::Rewarded, unit, c.adReady);
        Win(1.0f);
        ASSERT_TRUE(logic->gameObject().activeInHierarchy());
        PointAt(c.sector);
        if (c.sector == Type::Chest) { EXPECT_EQ(logic->buttonText->text(), "0 <sprite=4>"); }
        const std::size_t showsBefore = ads->shows().size();
        if (c.viaNoThanks)
            NoThanks().onClick.Invoke();
        else
            AdButton().onClick.Invoke();
        if (c.adReady && !c.viaNoThanks && c.tickets == 0) {
            ASSERT_EQ(ads->shows().size(), showsBefore + 1);
            EXPECT_EQ(ads->shows().back().placement, "GET_BONUS");
            // Past the time-out the choice closes unpaid; an answer after it pays nothing.
            if (!c.answers) world().StepSeconds(AnalyticsManager::Instance->rewardedDisplayTimeout + 0.5f);
            if (c.adPays || !c.answers) ads->DeliverReward(unit);
            ads->DeliverHidden(platform::AdFormat::Rewarded, unit);
            // A reward may still come just after the close: the close waits for it.
            world().StepSeconds(AnalyticsManager::Instance->rewardAfterCloseGrace + 0.1f);
        }
        world().Step(kFrame);
        EXPECT_EQ(Points(), 100 + rewardCoins * c.factor);
        EXPECT_FLOAT_EQ(GameManager::CurrentLevel->multiply, c.multiply);
        EXPECT_EQ(tickets->TicketsCount(), c.ticketsAfter);
        EXPECT_FALSE(logic->gameObject().activeInHierarchy());
        EXPECT_TRUE(ui->nextBtn->gameObject().activeInHierarchy());
        EXPECT_EQ(ui->winUI->GetComponentInChildren<Keldrath_Game::UI::CoinExploder>(true)->coinsParticlesData.text->text(),
                  std::to_string(rewardCoins * c.factor));
        // A second press after the choice pays nothing more.
        AdButton().onClick.Invoke();
        NoThanks().onClick.Invoke();
        EXPECT_EQ(Points(), 100 + rewardCoins * c.factor);
    }
}

TEST_F(RouletteTest, NoThanksShowsAfterFiveRealSecondsAtAnyTimeScale) {
    for (const float scale : {0.5f, 1.0f, 1.5f}) {
        SCOPED_TRACE(scale);
        TearDown();
        SetUp();
        Win(1.0f);
        ASSERT_FALSE(logic->noThanksBtn->activeSelf());
        world().time().timeScale = scale;
        world().StepSeconds(4.8f);
        EXPECT_FALSE(logic->noThanksBtn->activeSelf());
        world().StepSeconds(0.3f);
        EXPECT_TRUE(logic->noThanksBtn->activeSelf());
        world().time().timeScale = 1;
    }
}

TEST_F(RouletteTest, ListenersOnTheTicketDataAndAdHooksStayFlatOverLevelsAndRestarts) {
    auto* analytics = AnalyticsManager::Instance.get();
    ASSERT_NE(analytics, nullptr);
    const std::size_t ticketsBefore = tickets->UpdateTickets.Count();
    const std::size_t hooksBefore = analytics->_onRewardedLoaded.Count();
    const std::size_t hiddenBefore = analytics->_onRewardedHidden.Count();
    for (int round = 0; round < 7; ++round) {
        SCOPED_TRACE(round);
        // Each win counts a level: the rounds go on into the levels that open
        // in the lobby (its screen keeps the buy buttons off until Play), the
        // one at seven on the skins page.
        Win(1.0f);
        ASSERT_TRUE(logic->gameObject().activeInHierarchy());
        EXPECT_EQ(tickets->UpdateTickets.Count(), ticketsBefore + 1);
        const platform::Ref<UIManager> old(ui);
        ui->Restart();
        ASSERT_TRUE(StepUntil([&] { return !old && UIManager::Instance; }, 300));
        ASSERT_TRUE(lobby_testing::PassLobby(world()));
        // The new level's buy buttons listen a few frames after the scene starts.
        world().StepFrames(10);
        ui = UIManager::Instance.get();
        EXPECT_EQ(tickets->UpdateTickets.Count(), ticketsBefore);
        EXPECT_EQ(analytics->_onRewardedLoaded.Count(), hooksBefore);
        EXPECT_EQ(analytics->_onRewardedHidden.Count(), hiddenBefore);
    }
}

}  // namespace
