// The win screen's fly-out in a real level scene: each row bursts through the
// reward drawer into its counter, which counts up from the balance before the
// level to the saved one; the drawer's count-ups, its interruption and the
// pulse of a landing coin.
#include <algorithm>
#include <string>
#include <vector>

#include "framework/flow/level_manager.h"
#include "framework/level_end/ui_manager.h"
#include "framework/localization/localization_manager.h"
#include "framework/tests/flow_fixture.h"
#include "level_ui/counters/ui_money_display.h"
#include "level_ui/level_end/coin_exploder.h"
#include "level_ui/level_end/ui_roulette_chance.h"
#include "lobby/ui/lobby_ui_display_level_text.h"
#include "lobby/ui/lobby_ui_reward_coins_drawer.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_particle_emitter.h"

namespace {

using flow_testing::kFrame;
using Keldrath_Game::UI::CoinExploder;
using Lobby::Lobby_UIRewardCoinsDrawer;
using Template::Managers::UIManager;

class CoinFlyOutTest : public flow_testing::FlowTest {
protected:
    void StartLevel(int balance, int reward) {
        (void)saves().SetPref(Prefs::CompletedLevels, 1);
        (void)saves().SetPref(Prefs::Points, balance);
        (void)GameManager::LoadLevel(gameData_, false);
        world().Step(kFrame);
        ui = UIManager::Instance.get();
        ASSERT_NE(ui, nullptr);
        auto* level = GameManager::CurrentLevel.get();
        level->bonusCoins = reward - level->cachedReward.coinsCount;
        counter = ::UI::UIMoneyDisplay::Instance.get();
        ASSERT_NE(counter, nullptr);
        exploder = ui->winUI->GetComponentInChildren<CoinExploder>(true);
        ASSERT_NE(exploder, nullptr);
        drawer = dynamic_cast<Lobby_UIRewardCoinsDrawer*>(exploder->coinsParticlesData.RewardSpawner());
        ASSERT_NE(drawer, nullptr);
        canvasEmitters_ = 0;
        canvasEmitters_ = Bursts();
    }
    // Wins without the roulette; the plain reward's fly-out starts with the screen.
    void WinPlain() {
        ui->winUI->GetComponentInChildren<Keldrath_Game::UI::UIRouletteChance>(true)->chance = 0;
        Keldrath_Game::UI::ControlledRandom::randoms.clear();
        ui->Win();
        world().StepSeconds(UIManager::kWinWait + 0.1f);
        world().Step(kFrame);
    }
    [[nodiscard]] long Shown() const {
        long v = -1;
        const std::string& t = counter->counterT->text();
        std::string digits;
        for (char c : t)
            if (c >= '0' && c <= '9') digits += c;
        if (!digits.empty()) v = std::stol(digits);
        return v;
    }
    // Coin bursts in flight: the emitters beyond those the level canvas holds from its start.
    [[nodiscard]] int Bursts() {
        return static_cast<int>(world().FindObjectsOfType<platform::UIParticleEmitter>(true).size()) - canvasEmitters_;
    }
    // Steps until every burst has landed, recording what the counter showed.
    std::vector<long> Watch(float seconds) {
        std::vector<long> seen;
        for (float t = 0; t < seconds; t += kFrame) {
            world().Step(kFrame);
            if (seen.empty() || seen.back() != Shown()) seen.push_back(Shown());
        }
        return seen;
    }

    // From its lowest value (the start, give or take a frame) it only rises, to the end.
    static void ExpectCountUp(const std::vector<long>& seen, long from, long to) {
        ASSERT_GE(seen.size(), 3u);
        const auto low = std::min_element(seen.begin(), seen.end());
        EXPECT_GE(*low, from);
        EXPECT_LE(*low, from + (to - from) / 10);
        for (auto it = low + 1; it != seen.end(); ++it) EXPECT_GE(*it, *(it - 1));
        EXPECT_EQ(seen.back(), to);
    }

    UIManager* ui = nullptr;
    ::UI::UIMoneyDisplay* counter = nullptr;
    CoinExploder* exploder = nullptr;
    Lobby_UIRewardCoinsDrawer* drawer = nullptr;
    int canvasEmitters_ = 0;
};

TEST_F(CoinFlyOutTest, CounterCountsFromTheOldBalanceToTheSavedOneAsTheCoinsLand) {
    StartLevel(1000, 120);
    WinPlain();
    EXPECT_EQ(saves().GetInt(Prefs::Points), 1120) << "paid when the screen opened";
    EXPECT_EQ(Bursts(), 1) << "only the coins row has something to burst";
    ExpectCountUp(Watch(4), 1000, 1120);
    EXPECT_EQ(Bursts(), 0) << "a landed burst goes";
    EXPECT_EQ(counter->CounterObject()->localScale(), counter->StartSize());

    // A second fly-out bursts the row once more, not twice.
    exploder->ExplodeCoins();
    EXPECT_EQ(Bursts(), 1);
    (void)Watch(4);
    EXPECT_EQ(Shown(), 1120);
    EXPECT_EQ(Bursts(), 0);
}

TEST_F(CoinFlyOutTest, RowsBurstTheirOwnAmountsAndTheBossFightHasNoBricks) {
    StartLevel(0, 90);
    ui->reward = LevelsRewardsData::RewardData(90, 7, 3);
    GameManager::CurrentLevel->multiply = 2;
    EXPECT_EQ(exploder->coinsParticlesData.GetCoins(), 180);
    EXPECT_EQ(exploder->bricksParticlesData.GetCoins(), 7);
    EXPECT_EQ(exploder->gemsParticlesData.GetCoins(), 3);
    GameManager::CurrentLevel = nullptr;
    UIManager::Links.bossReward = [] { return Template::Managers::BossLevelReward{90, 3, 0, 1.5f}; };
    EXPECT_EQ(exploder->coinsParticlesData.GetCoins(), 135);
    EXPECT_EQ(exploder->bricksParticlesData.GetCoins(), 0);
    EXPECT_EQ(exploder->gemsParticlesData.GetCoins(), 3);
}

TEST_F(CoinFlyOutTest, DrawerCountUpsAndTheirInterruption) {
    StartLevel(1100, 90);
    // A burst counts 1000 -> 1100 once its first coin lands.
    drawer->SetTarget(nullptr);
    ASSERT_NE(drawer->SpawnCoins(100, true), nullptr);
    EXPECT_EQ(Shown(), 1100);
    ExpectCountUp(Watch(3), 1000, 1100);

    // A smooth count-up pulses once and ends on its own amount.
    (void)saves().SetPref(Prefs::Points, 500);
    drawer->SmoothCounter(500, 0, 1.2f);
    world().Step(kFrame);
    EXPECT_TRUE(platform::Tween::IsTweening(counter->CounterObject()));
    world().StepSeconds(1.3f);
    EXPECT_EQ(Shown(), 500);

    // Switching the drawer off mid-flight ends on the saved balance with the normal size.
    (void)saves().SetPref(Prefs::Points, 1300);
    ASSERT_NE(drawer->SpawnCoins(200, true), nullptr);
    world().StepSeconds(1.2f);
    drawer->gameObject().SetActive(false);
    EXPECT_EQ(Shown(), 1300);
    EXPECT_EQ(counter->CounterObject()->localScale(), counter->StartSize());
    world().Step(kFrame);
    EXPECT_EQ(Bursts(), 0);
}

TEST_F(CoinFlyOutTest, LandingPulseDoesNotStack) {
    StartLevel(0, 90);
    platform::Transform& t = counter->transform();
    t.SetLocalScale(platform::Vector3::One() * 1.2f);
    CoinExploder::PulseCoins(t);
    EXPECT_FALSE(platform::Tween::IsTweening(&t));
    EXPECT_EQ(t.localScale().x, 1.2f);
    t.SetLocalScale(platform::Vector3::One());
    CoinExploder::PulseCoins(t);
    EXPECT_TRUE(platform::Tween::IsTweening(&t));
}

TEST_F(CoinFlyOutTest, LobbyLevelCaptionReadsAtLeastLevelOne) {
    StartLevel(0, 90);
    auto& o = world().CreateObject("Caption");
    auto* caption = o.AddComponent<Lobby::Lobby_UIDisplayLevelText>();
    caption->levelCount = o.AddComponent<platform::Text>();
    const std::string word = Localization::LocalizationManager::Word("level").value_or("level");
    for (const auto& [completed, shown] : std::vector<std::pair<int, std::string>>{{0, " 1"}, {1, " 1"}, {7, " 7"}}) {
        (void)saves().SetPref(Prefs::CompletedLevels, completed);
        caption->Init(gameData_);
        EXPECT_EQ(caption->levelCount->text(), word + shown) << completed;
    }
}

}  // namespace
