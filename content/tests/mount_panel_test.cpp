// The mount panel of the moving-bastion level, pressed on the screen: which
// of its buttons may be pressed when, and a turn with a step and a volley.
#include <string>

#include "battle/bastion/bastion_mover.h"
#include "battle/bastion/elephant_mode_manager.h"
#include "content/tests/fight_fixture.h"
#include "level_ui/controls/ui_elephants_control.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/image.h"

namespace {

using namespace fight_testing;
using Keldrath_Game::UI::UIElephantsControl;
using Template::Managers::ElephantModeManager;

class MountPanelTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        StartLevel("Level 9");
        for (const auto& m : Player().GetMans()->Arrowmans)
            if (m) m->GetData()->godMode = true;
        panel = world().FindObjectOfType<UIElephantsControl>(true);
        mode = Level().GetComponent<ElephantModeManager>();
        ASSERT_TRUE(panel && mode && mode->PlayerBastionMover());
    }
    platform::Button& Named(const std::string& name) {
        platform::Transform* t = panel->transform().Find(name);
        EXPECT_NE(t, nullptr) << name;
        return *t->gameObject().GetComponent<platform::Button>();
    }
    platform::Button& Mount() { return Named("TurnButtons/MountButton"); }
    platform::Button& EndTurn() { return Named("TurnButtons/EndTurnButton"); }
    platform::Button& Forward() { return Named("StepButtons/StepForwardButton"); }
    platform::Button& Back() { return Named("StepButtons/StepBackButton"); }
    void Press(platform::Button& b) {
        Tap(platform::ui::ScreenCenter(*b.gameObject().GetComponent<platform::RectTransform>()));
    }
    bool Shows(platform::Button& b) { return b.gameObject().activeInHierarchy(); }
    // A volley that falls short: the enemy lives on for the next turns.
    void FireShort() { DragAndRelease(HittingForce() * 0.55f); }

    UIElephantsControl* panel = nullptr;
    ElephantModeManager* mode = nullptr;
};

TEST_F(MountPanelTest, ButtonsFollowMoveTurnAimAndVolley) {
    struct Case {
        bool moved, playersTurn;
        int enemyTurns;
        bool aiming, shot;
        bool mount, endTurn;
    } cases[] = {
        {false, true, 1, false, false, true, false},
        {true, true, 1, false, false, false, false},   // one step a turn
        {false, false, 1, false, false, false, false},  // the enemy's turn
        {false, true, 0, false, false, false, false},  // before the enemy's first volley
        {false, true, 1, true, false, false, false},   // aiming
        {false, true, 1, false, true, true, true},
        {true, true, 1, false, true, false, true},
        {false, false, 1, false, true, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << "moved " << k.moved << " player " << k.playersTurn << " enemy turns "
                                          << k.enemyTurns << " aiming " << k.aiming << " shot " << k.shot);
        mode->isElephantMoved = k.moved;
        Level().turn = k.playersTurn ? LevelManager::Turn::Player : LevelManager::Turn::Enemy;
        Level().enemyTurns = k.enemyTurns;
        panel->lockButtons = k.aiming;
        Player().isShooted = k.shot;
        panel->UpdateAllButtons();
        world().StepSeconds(0.25f);
        EXPECT_EQ(Mount().interactable(), k.mount);
        EXPECT_EQ(EndTurn().interactable(), k.endTurn);
        EXPECT_FLOAT_EQ(panel->elephantTurnIcon->color.a, k.mount ? 1.0f : 0.5f);
        EXPECT_FLOAT_EQ(panel->nextTurnIcon->color.a, k.endTurn ? 1.0f : 0.5f);
    }
    // The fight is over: nothing to press behind the end screen.
    GameManager::GameStage = GameStage::EndWait;
    GameManager::OnChangeGameState.Raise(GameStage::EndWait);
    EXPECT_FALSE(Shows(EndTurn()));
    EXPECT_FALSE(EndTurn().interactable());
    EXPECT_FALSE(Mount().interactable());
}

TEST_F(MountPanelTest, ATurnWithAStepAndAVolleyPassesByItself) {
    // The first turn: no step before the enemy has played; the turn ends by hand.
    ASSERT_TRUE(Shows(Mount()));
    EXPECT_FALSE(Mount().interactable());
    EXPECT_FALSE(EndTurn().interactable());
    FireShort();
    ASSERT_TRUE(StepUntil([&] { return EndTurn().interactable() && Shows(EndTurn()); }, 60 * 10));
    world().StepSeconds(1.1f);  // the turn check waits for the end-turn press
    EXPECT_EQ(Level().turn, LevelManager::Turn::Player);
    Press(EndTurn());
    EXPECT_EQ(Level().turn, LevelManager::Turn::Enemy);
    EXPECT_FALSE(Shows(EndTurn()));

    // The second turn: a step forward, then the volley passes the turn.
    ASSERT_TRUE(StepUntil([&] { return PlayersTurn() && Shows(Mount()) && Mount().interactable(); }, 60 * 30));
    EXPECT_EQ(Level().enemyTurns, 1);
    Press(Mount());
    ASSERT_TRUE(Shows(Forward()));
    EXPECT_FALSE(Shows(Mount()));
    BastionMover& mover = *mode->PlayerBastionMover();
    EXPECT_EQ(Forward().interactable(), mover.IsCanMoveForward());
    EXPECT_EQ(Back().interactable(), mover.IsCanMoveBackward());
    ASSERT_TRUE(Forward().interactable());
    const float gap = Enemy().transform().position().x - Player().transform().position().x;
    Press(Forward());
    world().StepSeconds(1.1f);
    EXPECT_NEAR(Enemy().transform().position().x - Player().transform().position().x, gap - mover.stepDistance,
                0.01f);
    EXPECT_FALSE(Shows(Forward()));
    ASSERT_TRUE(Shows(Mount()));
    EXPECT_FALSE(Mount().interactable());  // moved this turn
    EXPECT_FALSE(EndTurn().interactable());
    FireShort();
    ASSERT_TRUE(StepUntil([&] { return Level().turn == LevelManager::Turn::Enemy; }, 60 * 10));
    // The step is free again once the enemy's volley has ended.
    ASSERT_TRUE(StepUntil([&] { return !mode->IsElephantMoved(); }, 60 * 30));
    ASSERT_TRUE(StepUntil([&] { return PlayersTurn() && Shows(Mount()) && Mount().interactable(); }, 60 * 30));
}

}  // namespace
