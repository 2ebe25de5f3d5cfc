// A battle that cannot end by itself ends as a loss after the time-out; the
// player's own turn waits for the player however long it takes.
#include <gtest/gtest.h>

#include "battle/bastion/bastion.h"
#include "battle/bastion/bastion_mans.h"
#include "battle/units/arrowman.h"
#include "battle/bastion/battle_time_out.h"
#include "content/game_content.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "level_ui/controls/ui_buttons.h"
#include "platform/core/scene.h"
#include "platform/core/world.h"
#include "platform/tests/world_fixture.h"
#include "platform/ui/canvas.h"

namespace {

using Keldrath_Game::Gameplay::BattleTimeOut;
using Template::Managers::GameManager;
using Template::Managers::GameStage;
using Template::Managers::LevelManager;

constexpr float kFrame = 1.0f / 60;

class BattleTimeOutTest : public platform::testing::WorldTest {
protected:
    // Goes the player's way into battle: boot scene, wait for the start screen, press start. The
    // pointers set at the end belong to this one level, and a test that calls SetUp again gets new
    // ones.
    void SetUp() override {
        WorldTest::SetUp();
        content::RegisterGameContent(world());
        world().scenes().LoadScene(content::kBootScene);
        // At most 900 frames, which is 15 seconds; the assertion below then tells a slow start
        // from a finished one.
        for (int i = 0; i < 900 && GameManager::GameStage != GameStage::StartWait; ++i) world().Step(kFrame);
        ASSERT_EQ(GameManager::GameStage, GameStage::StartWait);
        GameManager::Canvas->GetComponent<Keldrath_Game::UI::UIButtons>()->StartGame();
        world().StepSeconds(1.5f);
        ASSERT_EQ(GameManager::GameStage, GameStage::Game);
        level = GameManager::CurrentLevel.get();
        ASSERT_NE(level, nullptr);
        timeOut = level->GetComponent<BattleTimeOut>();
        ASSERT_NE(timeOut, nullptr);
    }
    // The end stage alone does not tell a loss from a win, so the result sent with it has to be
    // false as well.
    bool Lost() const {
        return GameManager::GameStage == GameStage::EndWait && !GameManager::Instance->lastSendedData.Result();
    }

    LevelManager* level = nullptr;
    BattleTimeOut* timeOut = nullptr;
};

TEST_F(BattleTimeOutTest, ThePlayerMayThinkAsLongAsItLikes) {
    struct Row {
        const char* name;
        bool turnsByHand, fired, volleyOver;
    };
    // A mount level's turn goes on after the volley: the player steps or ends it.
    for (const Row row : {Row{"before the volley", false, false, false},
                          Row{"after the volley where the turns pass by hand", true, true, true}}) {
        SCOPED_TRACE(row.name);
        ASSERT_EQ(level->turn, LevelManager::Turn::Player);
        auto* player = Keldrath_Game::Gameplay::Bastion::Of(level->Player());
        // In the first row nothing has been fired yet. In the second the volley is over, but the
        // turn passes only by hand. Both times the battle waits for the player, so 90 seconds must
        // not count as a stall.
        level->IsAutoTurns = !row.turnsByHand;
        player->IsThrowed = row.fired;
        player->GetMans()->isNextTurn = row.volleyOver;
        world().StepSeconds(90);
        EXPECT_EQ(GameManager::GameStage, GameStage::Game);
        EXPECT_FALSE(timeOut->timedOut());
    }
}

TEST_F(BattleTimeOutTest, AStalledTurnEndsTheLevelAsALoss) {
    struct Row {
        const char* name;
        bool enemyTurn;
        const char* warning;  // what the warning names as stalled
    };
    for (const Row row : {Row{"a volley that never reports its end", false, "Battle time-out: the player's turn stalled"},
                          Row{"a side that never fires", true, "Battle time-out: the enemy's turn stalled"}}) {
        SCOPED_TRACE(row.name);
        // The first row ends its level, so the second needs a new world. SetUp also renews level
        // and timeOut, which would otherwise point into the old one.
        if (GameManager::GameStage != GameStage::Game) {
            TearDown();
            SetUp();
        }
        if (row.enemyTurn) {
            // The hold is taken before the turn passes, so the enemy has no chance to fire. The
            // fixture itself serves as the key and never releases it.
            Keldrath_Game::Gameplay::Bastion::Of(level->Enemy())->Hold(this);
            level->ManualNextTurn();
            ASSERT_EQ(level->turn, LevelManager::Turn::Enemy);
        } else {
            // Its volley still flies, in a level whose turns pass by hand too.
            level->IsAutoTurns = false;
            // The side is marked as having fired although no volley was started, so no end of a
            // volley will ever be reported.
            Keldrath_Game::Gameplay::Bastion::Of(level->Player())->IsThrowed = true;
        }
        // The checks lie one second on either side of the limit: turnSeconds - 1, then turnSeconds
        // + 1.
        world().StepSeconds(timeOut->turnSeconds - 1);
        EXPECT_EQ(GameManager::GameStage, GameStage::Game);
        world().StepSeconds(2);
        EXPECT_TRUE(timeOut->timedOut());
        EXPECT_TRUE(Lost());
        EXPECT_TRUE(world().log().Contains(row.warning));
    }
}

TEST_F(BattleTimeOutTest, EndlessTurnsEndTheLevelAsALoss) {
    // With the limit lowered to 6, the six passes below are enough, and the loop stops early once
    // the level has left the Game stage.
    timeOut->maxTurns = 6;
    for (int i = 0; i < 6 && GameManager::GameStage == GameStage::Game; ++i) {
        level->ManualNextTurn();
        world().StepFrames(2);
    }
    EXPECT_TRUE(timeOut->timedOut());
    EXPECT_TRUE(Lost());
    EXPECT_TRUE(world().log().Contains("Battle time-out: the battle passed 6 turns"));
}

TEST_F(BattleTimeOutTest, TurnsWithoutAFallEndTheLevelAsALossAndAFallStartsTheCountAgain) {
    timeOut->maxTurnsWithoutFall = 4;
    auto* enemy = Keldrath_Game::Gameplay::Bastion::Of(level->Enemy());
    ASSERT_NE(enemy, nullptr);
    // One enemy is killed below; a second must be left, or the fall itself would end the battle.
    ASSERT_GE(enemy->GetMans()->Arrowmans.size(), 2u);
    auto turns = [&](int n) {
        for (int i = 0; i < n && GameManager::GameStage == GameStage::Game; ++i) {
            level->ManualNextTurn();
            world().StepFrames(2);
        }
    };
    // Four turns only reach the limit of 4, and passing it is what ends the level.
    turns(4);
    EXPECT_FALSE(timeOut->timedOut());
    enemy->GetMans()->Arrowmans.front()->Death();
    turns(5);  // the first turn after the fall starts the count
    EXPECT_FALSE(timeOut->timedOut());
    EXPECT_EQ(GameManager::GameStage, GameStage::Game);
    // After the fall, turn 1 starts the count, turns 2 to 5 use up the four allowed, and this
    // sixth turn goes past them.
    turns(1);
    EXPECT_TRUE(timeOut->timedOut());
    EXPECT_TRUE(Lost());
}

}  // namespace
