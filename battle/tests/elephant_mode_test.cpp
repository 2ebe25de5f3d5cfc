/*
 * Loads a whole level, fits both bastions with movers and the level with a manager, and checks
 * what a step does to positions, throw forces, turns and the camera. SetUp leaves the battle in
 * the Game stage with automatic turns off, so the tests push the turns on themselves. They call
 * the manager or the level, let frames pass through RealSeconds, and then read the result from the
 * bastions, the movers' events or the camera. Several expectations come straight after a call with
 * no frame between, which pins those effects to the call itself rather than to the end of the
 * movement.
 */
#include <gtest/gtest.h>

#include "battle/bastion/arrowmans_group_enemy.h"
#include "battle/bastion/bastion_mover.h"
#include "battle/bastion/elephant_mode_manager.h"
#include "battle/tests/battle_fixture.h"
#include "framework/camera/camera_follow.h"

namespace battle_testing {
namespace {

using Template::CameraFollow;
using Template::Managers::ElephantModeManager;

class ElephantModeTest : public BattleTest {
protected:
    // The movers and the manager are attached before the stage changes, so they are already in
    // place when StartWait and Game are set. A failed assertion here ends SetUp and keeps the test
    // body from running on null pointers.
    void SetUp() override {
        BattleTest::SetUp();
        LoadLevelScene("Level 1");
        level = GameManager::CurrentLevel.get();
        player = dynamic_cast<Player_Bastion*>(Bastion::PlayerSide());
        enemy = dynamic_cast<Enemy_Bastion*>(Bastion::EnemySide());
        ASSERT_TRUE(level && player && enemy);
        level->IsAutoTurns = false;
        // The yaws turn each side's forward toward the other: the player steps up the x axis, the
        // enemy down it.
        playerMover = &AddMover(*player, *enemy, 90);
        enemyMover = &AddMover(*enemy, *player, -90);
        manager = level->gameObject().AddComponent<ElephantModeManager>();
        manager->cameraOffset = {0, 6, -6};
        GameManager::Instance->GameStateChange(Stage::StartWait);
        level->InitMans();
        GameManager::Instance->GameStateChange(Stage::Game);
        world().Step(flow_testing::kFrame);
    }
    // A mount facing the other side, stepping 2 m.
    BastionMover& AddMover(Bastion& side, Bastion& other, float yaw) {
        // The mount is a child of the side, so it travels with the bastion and its yaw is relative
        // to it.
        auto& dir = world().CreateObject("Direction", &side.transform());
        dir.transform().SetLocalEulerAngles({0, yaw, 0});
        auto* mover = side.gameObject().AddComponent<BastionMover>();
        mover->direction = &dir.transform();
        mover->enemy = &other.transform();
        mover->stepDistance = 2;
        mover->minimalDistance = 4;
        mover->maximumDistance = 100;
        return *mover;
    }
    // Adding a half before the cast rounds to the nearest whole frame. The frame length is not
    // scaled here, so at a timeScale of 0.5 one second passed in gives half a second of game time.
    void RealSeconds(float s) {
        const int frames = static_cast<int>(s / flow_testing::kFrame + 0.5f);
        for (int i = 0; i < frames; ++i) world().Step(flow_testing::kFrame);
    }
    // Borrowed pointers to objects of the loaded world; the fixture frees none of them.
    Template::Managers::LevelManager* level = nullptr;
    Player_Bastion* player = nullptr;
    Enemy_Bastion* enemy = nullptr;
    BastionMover* playerMover = nullptr;
    BastionMover* enemyMover = nullptr;
    ElephantModeManager* manager = nullptr;
};

TEST_F(ElephantModeTest, StepLimits) {
    const float x = player->transform().position().x;
    const float enemyX = enemy->transform().position().x;
    const float gap = std::abs(x + 2 - enemyX);  // after a forward step
    auto& centre = world().CreateObject("Centre");
    playerMover->center = &centre.transform();
    struct Case {
        float minimal, maximum, centreX;
        bool forward, backward;
    };
    // The backward limit adds the centre's x to the stepped-back x.
    const Case cases[] = {
        {gap - 0.1f, std::abs(x - 2) + 0.1f, 0, true, true},
        {gap + 0.1f, std::abs(x - 2) - 0.1f, 0, false, false},
        {0, std::abs(x - 2 + 5) + 0.1f, 5, true, true},
        {0, std::abs(x - 2 + 5) - 0.1f, 5, true, false},
    };
    for (const Case& c : cases) {
        playerMover->minimalDistance = c.minimal;
        playerMover->maximumDistance = c.maximum;
        centre.transform().SetPosition({c.centreX, 0, 0});
        // Asking does not move the bastion, so the x read at the top holds for every row.
        EXPECT_EQ(playerMover->IsCanMoveForward(), c.forward) << c.minimal;
        EXPECT_EQ(playerMover->IsCanMoveBackward(), c.backward) << c.maximum;
    }
}

TEST_F(ElephantModeTest, StepsChangeTheThrowForcesOfBothSides) {
    const platform::Vector2 force = player->maxForce;
    // A step forward leaves the player's force alone, while each of the two steps back adds 2 to
    // both x and y, which makes 4.
    manager->MoveForward(*playerMover);
    EXPECT_EQ(player->maxForce.x, force.x);
    manager->MoveBackward(*playerMover);
    manager->MoveBackward(*playerMover);
    EXPECT_FLOAT_EQ(player->maxForce.x, force.x + 4);
    EXPECT_FLOAT_EQ(player->maxForce.y, force.y + 4);

    // The group has to be listed in enemyGroups by hand for the manager to shift its range along
    // with the bastion's.
    auto* group = enemy->GetMans()->BaseGroup()->gameObject().AddComponent<::Gameplay::ArrowmansGroupEnemy>();
    enemy->GetMans()->enemyGroups.emplace_back(group);
    const float min = enemy->options.minForward, groupMin = group->enemyBaseData.minForward;
    // The enemy's range does follow a forward step: a minForward of -35 would become -34.5, and
    // the step back returns it to -35.
    manager->MoveForward(*enemyMover);
    EXPECT_FLOAT_EQ(enemy->options.minForward, min + 0.5f);
    EXPECT_FLOAT_EQ(group->enemyBaseData.minForward, groupMin + 0.5f);
    manager->MoveBackward(*enemyMover);
    EXPECT_FLOAT_EQ(enemy->options.minForward, min);
    // A finished step raises the mover's end.
    RealSeconds(1.1f);
    int ended = 0;
    // Added only after the wait, so the ends of the earlier steps are not counted.
    playerMover->OnMoveEnd.Add([&] { ++ended; });
    manager->MoveForward(*playerMover);
    RealSeconds(1.1f);
    EXPECT_EQ(ended, 1);
}

TEST_F(ElephantModeTest, TheEnemyStepsAtItsTurnStartUnderTheManagersHoldThenFires) {
    // expectedSign is 1 for forward and -1 for backward. With both ways barred the enemy still
    // steps its 2 m, in either direction.
    struct Case {
        bool canForward, canBackward;
        int expectedSign;  // 0: either way
    };
    const Case cases[] = {{false, true, -1}, {true, false, 1}, {false, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.canForward << c.canBackward);
        // The extremes settle the answer whatever the positions: 0 lets a forward step pass and
        // 1000 bars it, and the maximum works the other way round.
        enemyMover->minimalDistance = c.canForward ? 0 : 1000;
        enemyMover->maximumDistance = c.canBackward ? 1000 : 0;
        if (level->turn == Template::Managers::LevelManager::Turn::Enemy) level->ManualNextTurn();
        RealSeconds(0.2f);
        // The row before left this flag true, so it is cleared for the enemy to step again.
        manager->isEnemyMoved = false;
        const float x = enemy->transform().position().x;
        int shots = 0;
        const auto id = enemy->GetMans()->OnShoot.Add([&] { ++shots; });
        level->ManualNextTurn();  // the enemy's turn
        RealSeconds(0.1f);
        EXPECT_TRUE(enemy->Locker());
        EXPECT_TRUE(manager->IsElephantMoved());
        RealSeconds(1);
        EXPECT_FALSE(enemy->Locker());
        EXPECT_TRUE(manager->isEnemyMoved);
        const float moved = enemy->transform().position().x - x;
        EXPECT_NEAR(std::abs(moved), 2, 1e-3f);
        // The enemy's forward is toward the player, down the x axis.
        if (c.expectedSign != 0) { EXPECT_LT(moved * c.expectedSign, 0); }
        // By now 2.3 s of the turn have gone by: the step and its hold come first, then exactly
        // one volley.
        RealSeconds(1.2f);
        EXPECT_EQ(shots, 1);
        // The handler refers to this row's own counter, so it must go before the row ends.
        enemy->GetMans()->OnShoot.Remove(id);
    }
}

TEST_F(ElephantModeTest, TheTurnPassesOnceThePlayerMovedAndShot) {
    struct Case {
        bool step, skip, shot;
        bool passes;
    };
    // The turn passes only with a shot and a decision about moving, and declining through DontMove
    // counts as much as a step.
    const Case cases[] = {
        {true, false, true, true}, {false, true, true, true}, {false, false, true, false}, {true, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.step << c.skip << c.shot);
        if (level->turn == Template::Managers::LevelManager::Turn::Enemy) level->ManualNextTurn();
        manager->isElephantMoved = false;
        world().time().timeScale = 0.5f;
        bool shown = false;
        // The flag latches, so a single call with true is remembered even if a false follows.
        const auto id = manager->SetButtonsState.Add([&](bool on) { shown |= on; });
        if (c.step) manager->MoveBackward(*playerMover);
        if (c.skip) manager->DontMove();
        player->isShooted = c.shot;
        level->NextTurn();
        world().Step(flow_testing::kFrame);
        world().Step(flow_testing::kFrame);
        EXPECT_EQ(level->turn == Template::Managers::LevelManager::Turn::Enemy, c.passes);
        if (!c.passes) {
            // If this wait ran on scaled time, the buttons would need two seconds and the last
            // check would fail.
            RealSeconds(0.9f);
            EXPECT_FALSE(shown);
            RealSeconds(0.2f);
            EXPECT_TRUE(shown);  // one second of real time at half speed
        }
        manager->SetButtonsState.Remove(id);
        world().time().timeScale = 1;
        RealSeconds(1.2f);
    }
}

TEST_F(ElephantModeTest, NextTurnManualOnlyOnThePlayersTurn) {
    level->ManualNextTurn();
    ASSERT_EQ(level->turn, Template::Managers::LevelManager::Turn::Enemy);
    // Unlike ManualNextTurn, which passes the turn from either side, this call is ignored while
    // the enemy has the turn.
    manager->NextTurnManual();
    EXPECT_EQ(level->turn, Template::Managers::LevelManager::Turn::Enemy);
    level->ManualNextTurn();
    manager->NextTurnManual();
    EXPECT_EQ(level->turn, Template::Managers::LevelManager::Turn::Enemy);
    EXPECT_EQ(CameraFollow::Instance->GetMode(), CameraFollow::CameraMode::EnemyArrow);
}

TEST_F(ElephantModeTest, TheModeViewMovesTheCameraRigAndBack) {
    platform::Transform* rig = CameraFollow::Instance->GetLocalOffcetTransform();
    ASSERT_TRUE(rig);
    CameraFollow::Instance->cameraLock = true;  // the rig's parent stays where it is
    manager->SetElephantMode(true);
    RealSeconds(1.1f);
    const platform::Vector3 goal = player->transform().position() + manager->cameraOffset;
    EXPECT_NEAR(platform::Vector3::Distance(rig->position(), goal), 0, 1e-2f);
    bool shown = false;
    // Subscribed after the mode was entered, so only leaving it can set the flag; the buttons
    // return at once, before the camera has travelled back.
    manager->SetButtonsState.Add([&](bool on) { shown = on; });
    manager->SetElephantMode(false);
    EXPECT_TRUE(shown);
    RealSeconds(1.1f);
    // Home is the rig's zero local position, since its place in the world depends on the parent.
    EXPECT_NEAR(rig->localPosition().Magnitude(), 0, 1e-2f);
}

}  // namespace
}  // namespace battle_testing
