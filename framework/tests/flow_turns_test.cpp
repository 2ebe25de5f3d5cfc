// The turn keeper: whose turn it is, which bastion plays, the enemy turn
// count and the turn events; the ability charge that grows on player turns.
#include <string>
#include <vector>

#include "battle/bastion/bastion_mans.h"
#include "battle/bastion/enemy_bastion.h"
#include "battle/bastion/player_bastion.h"
#include "flow_fixture.h"
#include "framework/camera/camera_follow.h"
#include "weapons/bomb/bomb_adder.h"

namespace {

using flow_testing::FlowTest;
using flow_testing::kFrame;
using Turn = Template::Managers::LevelManager::Turn;

// Checks the order of turns by recording level events as words in one list and comparing the whole
// list, so a missing, extra or misplaced event fails the test. Record hooks the handlers up, and
// from then on turns are passed with ManualNextTurn or NextTurn. Level() looks up the current
// level on each call, so it follows a scene change. What was fired before Record is not in the
// list, which makes the place of that call part of each test.
class FlowTurnsTest : public FlowTest {
protected:
    LevelManager& Level() { return *GameManager::CurrentLevel.get(); }
    void Record(LevelManager& level) {
        level.OnChangeTurn.Add([this] { events.push_back("change"); });
        level.OnPlayerTurn.Add([this] { events.push_back("player"); });
        level.StartBattle.Add([this] { events.push_back("battle"); });
        level.OnNextTurnTriggered.Add([this] { events.push_back("next"); });
    }
    std::vector<std::string> events;
};

TEST_F(FlowTurnsTest, FirstFrameTakesTheRewardAndStartsThePlayersSide) {
    saves().SetPref(Prefs::GameCompleted, true);
    // Loaded directly and not through LoadLevelScene, which would run the first frame before
    // Record could listen to it.
    world().scenes().LoadScene("Level 1");
    Record(Level());
    world().Step(kFrame);
    EXPECT_EQ(events, (std::vector<std::string>{"change"}));
    const auto expected = plan().GetReward();
    // With a plan reward of 50 coins and a bonus of 20 this would be 70. The bricks below get no
    // such bonus.
    EXPECT_EQ(Level().cachedReward, expected);
    // A completed game adds the replay bonus to the coins.
    EXPECT_EQ(Level().RewardCoins(), expected.coinsCount + gameData_->afterGameOptions.rewardBonus);
    EXPECT_EQ(Level().RewardBricks(), expected.bricksCount);
    EXPECT_FALSE(Keldrath_Game::Gameplay::Bastion::Of(Level().Player())->IsThrowed);
    EXPECT_EQ(Keldrath_Game::Bomb::BombAdder::BombsCount, 1);
}

TEST_F(FlowTurnsTest, BattleStartCollectsBothArmiesThenFiresTheEvents) {
    LoadLevelScene("Level 1");
    Record(Level());
    Level().InitMans();
    EXPECT_EQ(events, (std::vector<std::string>{"change", "battle"}));
    EXPECT_EQ(Keldrath_Game::Gameplay::Bastion::Of(Level().Player())->GetMans()->Arrowmans.size(),
              3u);
    EXPECT_EQ(Keldrath_Game::Gameplay::Bastion::Of(Level().Enemy())->GetMans()->Arrowmans.size(),
              3u);
    // A second start (a tutorial after the button) lists no archer twice.
    Level().InitMans();
    // The list still holds the two entries of the first start, so the second call fired nothing.
    // The armies likewise stay at 3 archers and do not grow to 6.
    EXPECT_EQ(events, (std::vector<std::string>{"change", "battle"}));
    EXPECT_EQ(Keldrath_Game::Gameplay::Bastion::Of(Level().Player())->GetMans()->Arrowmans.size(),
              3u);
    EXPECT_EQ(Keldrath_Game::Gameplay::Bastion::Of(Level().Enemy())->GetMans()->Arrowmans.size(),
              3u);
}

TEST_F(FlowTurnsTest, TurnsAlternateAndOnlyTheSideToPlayIsEnabled) {
    LoadLevelScene("Level 1");
    LevelManager& level = Level();
    level.InitMans();
    GameManager::Instance->GameStateChange(Stage::Game);
    // Called after InitMans, so the "change" and "battle" of the start stay out of the list
    // compared at the end.
    Record(level);

    level.ManualNextTurn();
    EXPECT_EQ(level.turn, Turn::Enemy);
    EXPECT_EQ(level.enemyTurns, 1);
    EXPECT_FALSE(level.Player()->enabled());
    EXPECT_TRUE(level.Enemy()->enabled());
    EXPECT_FALSE(Keldrath_Game::Gameplay::Bastion::Of(level.Enemy())->IsThrowed);

    level.ManualNextTurn();
    EXPECT_EQ(level.turn, Turn::Player);
    // The count goes up when the turn passes to the enemy, not when it comes back, so one full
    // round leaves it at 1.
    EXPECT_EQ(level.enemyTurns, 1);
    EXPECT_TRUE(level.Player()->enabled());
    EXPECT_FALSE(level.Enemy()->enabled());
    // The first "change" is the enemy's turn; the player's turn adds "player" and then "change". A
    // manual pass fires no "next".
    EXPECT_EQ(events, (std::vector<std::string>{"change", "player", "change"}));
}

TEST_F(FlowTurnsTest, EnemyTurnsOutsideTheBattleAreNotCounted) {
    LoadLevelScene("Level 1");
    GameManager::Instance->GameStateChange(Stage::StartWait);
    Level().ManualNextTurn();
    EXPECT_EQ(Level().turn, Turn::Enemy);
    EXPECT_EQ(Level().enemyTurns, 0);
}

TEST_F(FlowTurnsTest, WithoutAutoTurnsOnlyTheEnemysTurnPassesByItself) {
    LoadLevelScene("Level 1");
    LevelManager& level = Level();
    level.IsAutoTurns = false;
    Record(level);
    // On the player's turn this only announces the request: "next" is fired and the turn stays
    // where it is.
    level.NextTurn();
    EXPECT_EQ(level.turn, Turn::Player);
    EXPECT_EQ(events, (std::vector<std::string>{"next"}));
    // A manual pass works even with automatic turns off. It puts the enemy on turn, and the list
    // is then cleared so that just the following NextTurn is compared.
    level.ManualNextTurn();
    events.clear();
    level.NextTurn();
    EXPECT_EQ(level.turn, Turn::Player);
    EXPECT_EQ(events, (std::vector<std::string>{"next", "player", "change"}));
}

TEST_F(FlowTurnsTest, EnemyIsFoundInTheSceneWhenNotAuthoredAndKept) {
    LoadLevelScene("Level 1");
    LevelManager& level = Level();
    auto* authored = level.enemy.get();
    level.enemy = nullptr;
    EXPECT_EQ(level.Enemy(), authored);
    // The lookup also fills the field again, so the bastion found is the one later calls will
    // meet.
    EXPECT_EQ(level.enemy.get(), authored);
}

TEST_F(FlowTurnsTest, AbilityChargeGrowsOnPlayerTurnsOfTheBattleOnly) {
    using Keldrath_Game::Bomb::BombAdder;
    LoadLevelScene("Level 1");
    BombAdder* adder = BombAdder::Instance.get();
    ASSERT_NE(adder, nullptr);
    // With two steps to a full charge, each counted player turn adds 1/2.
    adder->stepsCount = 2;
    adder->RemoveBullet();  // a weapon fired: empty charge, no bomb
    EXPECT_EQ(BombAdder::BombsCount, 0);

    LevelManager& level = Level();
    level.ManualNextTurn();
    level.ManualNextTurn();  // a player turn before the battle: no step
    EXPECT_FLOAT_EQ(adder->GetTime(), 0);

    GameManager::Instance->GameStateChange(Stage::Game);
    Template::CameraFollow::Instance->SetMode(Template::CameraFollow::CameraMode::Player, true);
    // Each pass is an enemy turn followed by a player turn. Two passes give 1/2 + 1/2 = 1, and the
    // full charge turns into one bomb.
    for (int i = 0; i < 2; ++i) {
        level.ManualNextTurn();
        level.ManualNextTurn();
    }
    EXPECT_FLOAT_EQ(adder->GetTime(), 1);
    EXPECT_EQ(BombAdder::BombsCount, 1);
}

}  // namespace
