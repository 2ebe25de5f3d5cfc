/*
 * Checks the queen's reinforcement on the enemy side: her timed walk, the damage buff she gives
 * and the cases where she does not walk. The fixture picks two archers of a loaded level, one as
 * the queen and one to carry the buff. AddQueen then builds the walk around the first, and
 * BeginFight takes the level into its fight stage. Tests read the outcome from the animator's
 * State parameter and from the other archer's damage factor.
 */
#include <gtest/gtest.h>

#include "battle/cutscene/demo_fixer.h"
#include "battle/projectiles/arrows_modifier.h"
#include "battle/reinforce/england_queen_reinforce.h"
#include "battle/reinforce/queen_man_motivation.h"
#include "battle/tests/battle_fixture.h"
#include "framework/camera/camera_follow.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"

namespace battle_testing {
namespace {

using Reinforce::EnglandQueenReinforce;

// The queen's model: the walk states and the hit layer.
std::shared_ptr<const platform::AnimatorController> QueenController() {
    auto c = std::make_shared<platform::AnimatorController>();
    c->AddParameter(EnglandQueenReinforce::State, platform::AnimatorControllerParameterType::Int);
    // The layers come before the states because a state is added to a layer by index, and HitLayer
    // must already exist. The first layer alone has weight 1.
    for (int i = 0; i < 8; ++i) c->AddLayer("L" + std::to_string(i), i == 0 ? 1.0f : 0.0f);
    c->AddState("Idle", 1, true, 0);
    c->AddState("Hit", 0.4f, false, EnglandQueenReinforce::HitLayer);
    return c;
}

class QueenTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        LoadLevelScene("Level 1");
        enemy = Bastion::EnemySide();
        auto& archers = enemy->GetMans()->BaseGroup()->transform();
        // The last child plays the queen and the first one receives the buff, so the group needs
        // at least two archers; the assertion below checks that they differ.
        queen = archers.GetChild(archers.childCount() - 1).gameObject().GetComponent<Arrowman>();
        other = archers.GetChild(0).gameObject().GetComponent<Arrowman>();
        ASSERT_TRUE(queen && other && queen != other && queen->animator);
        queen->animator->SetRuntimeAnimatorController(QueenController());
        // The buff shows up in this component's damageModify, which Damage() reads: 1 without the
        // buff, 1.5 with it.
        other->gameObject().AddComponent<ArrowsModifier>();
        buff = other->gameObject().AddComponent<QueenManMotivation>();
        buff->damageModify = 1.5f;
        buff->bow = &other->transform();
    }
    // Builds a walk of one turn whose three points start at the queen's place. With workOnStart
    // she buffs at the fight's start and stays where she is.
    EnglandQueenReinforce& AddQueen(bool workOnStart) {
        auto& holder = world().CreateObject("Queen", &enemy->GetMans()->BaseGroup()->transform());
        // Kept inactive until every field, point and the cutscene is set, so that the component
        // does not wake half configured.
        holder.SetActive(false);
        auto* walk = holder.AddComponent<EnglandQueenReinforce>();
        walk->queen = queen;
        walk->movingSpeed = 0.5f;
        walk->turnsCount = 1;
        walk->workOnStart = workOnStart;
        const platform::Vector3 p = queen->transform().position();
        // Two legs of 4 units make a path of 8. At a movingSpeed of 0.5, which acts as seconds per
        // unit, one way takes 4 s.
        for (float dx : {0.0f, -4.0f, -8.0f}) {
            auto& point = world().CreateObject("Point", &holder.transform());
            point.transform().SetPosition(p + platform::Vector3{dx, 0, -1});
            walk->points.emplace_back(&point.transform());
        }
        auto& cut = world().CreateObject("QueenCutscene");
        // Starts switched off, so a test can tell from its active flag whether the cutscene was
        // ever started.
        cut.SetActive(false);
        walk->demoFixer = cut.AddComponent<Keldrath_Game::DemoFixer>();
        holder.SetActive(true);
        return *walk;
    }
    // Call after AddQueen. The stages are passed in order, with the archers initialised between
    // StartWait and Game.
    void BeginFight() {
        world().Step(flow_testing::kFrame);
        auto& level = *GameManager::CurrentLevel;
        GameManager::Instance->GameStateChange(Stage::StartWait);
        level.InitMans();
        GameManager::Instance->GameStateChange(Stage::Game);
        Template::CameraFollow::Instance->SetMode(Template::CameraFollow::CameraMode::PlayerGlobalView, false);
        world().Step(flow_testing::kFrame);
    }
    float Damage() { return other->GetComponent<ArrowsModifier>()->damageModify; }
    Bastion* enemy = nullptr;
    Arrowman* queen = nullptr;
    Arrowman* other = nullptr;
    QueenManMotivation* buff = nullptr;
};

TEST_F(QueenTest, TheWalkFollowsItsTimelineAndBuffsTheSide) {
    auto& walk = AddQueen(false);
    BeginFight();
    EXPECT_FLOAT_EQ(Damage(), 1);
    GameManager::CurrentLevel->ManualNextTurn();  // the enemy's first turn
    ASSERT_TRUE(walk.Init());
    // She cannot be hurt while walking; the flag is down again once she is home.
    EXPECT_TRUE(queen->GetData()->godMode);
    std::vector<std::pair<float, int>> states;
    int last = 0;
    // 13 s covers the whole trip: the way back starts at 7.8 s and takes 4 s, ending near 11.8 s.
    for (float t = 0; t < 13; t += flow_testing::kFrame) {
        world().Step(flow_testing::kFrame);
        const int s = queen->animator->GetInteger(EnglandQueenReinforce::State);
        // Records changes of state only, so four entries mean out, cheer, back and idle.
        if (s != last) states.emplace_back(t, s);
        last = s;
    }
    // Walk time 8 × 0.5 = 4 s: out at 1 s, the cheer at 4.8 s, back at 7.8 s, home after.
    ASSERT_EQ(states.size(), 4u);
    EXPECT_NEAR(states[0].first, 1, 0.05f);
    EXPECT_EQ(states[0].second, 1);
    EXPECT_NEAR(states[1].first, 4.8f, 0.05f);
    // Either cheer state is accepted.
    EXPECT_TRUE(states[1].second == 2 || states[1].second == 3);
    EXPECT_NEAR(states[2].first, 7.8f, 0.05f);
    EXPECT_EQ(states[2].second, 1);
    EXPECT_EQ(states[3].second, 0);
    EXPECT_FLOAT_EQ(Damage(), 1.5f);
    EXPECT_FALSE(queen->GetData()->godMode);
    queen->Death();
    EXPECT_FLOAT_EQ(Damage(), 1);  // her buff ends with her
}

TEST_F(QueenTest, WorkingOnStartSheBuffsAtTheFightStartAndNeverWalks) {
    auto& walk = AddQueen(true);
    // Init reports success even before the fight begins, and the buff arrives with the fight.
    EXPECT_TRUE(walk.Init());
    BeginFight();
    EXPECT_FLOAT_EQ(Damage(), 1.5f);
    GameManager::CurrentLevel->ManualNextTurn();
    world().StepSeconds(2);
    // State 0 two seconds into the enemy's turn: a walk would have switched to 1 after the first
    // second.
    EXPECT_EQ(queen->animator->GetInteger(EnglandQueenReinforce::State), 0);
}

TEST_F(QueenTest, ADeadQueenNeverWalksButHerReinforcementCountsAsStarted) {
    auto& walk = AddQueen(false);
    BeginFight();
    // She dies before the enemy's turn, so Init finds her dead. It still returns true, but the
    // cutscene object stays inactive.
    queen->Death();
    GameManager::CurrentLevel->ManualNextTurn();
    EXPECT_TRUE(walk.Init());
    world().StepSeconds(2);
    EXPECT_FALSE(walk.demoFixer->gameObject().activeSelf());
}

}  // namespace
}  // namespace battle_testing
