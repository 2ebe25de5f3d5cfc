// The enemy's turn: forced misses, the hit roll, the aim on the physics steps,
// the win check, neutral enemies.
#include "battle/bastion/battle_hooks.h"
#include "battle/tests/battle_fixture.h"
#include "content/scenes/level_scene.h"
#include "framework/camera/camera_follow.h"
#include "platform/core/random.h"

namespace {

using namespace battle_testing;
using Keldrath_Game::Gameplay::BattleHooks;
using Template::CameraFollow;
using Turn = Template::Managers::LevelManager::Turn;

// Holds the enemy's side of a running battle. KillEnemies ends only because Death takes each
// archer off the list it loops over.
class EnemyTurnTest : public BattleTest {
protected:
    // Looks the enemy up afresh on each call and dereferences the cast, so a battle must have been
    // started first.
    Enemy_Bastion& E() { return *dynamic_cast<Enemy_Bastion*>(GameManager::CurrentLevel->Enemy()); }
    void Frame() { world().Step(flow_testing::kFrame); }
    // Every enemy archer falls at once.
    void KillEnemies() {
        while (!EnemyMans().Arrowmans.empty()) EnemyMans().Arrowmans.back()->Death();
    }
    bool Won() { return GameManager::GameStage == Stage::EndWait; }
};

TEST_F(EnemyTurnTest, ForcedMissesFirstWithoutARollThenTheRollDecides) {
    StartBattle();
    Enemy_Bastion& e = E();
    e.options.missingCount = 2;
    // With a full chance the roll would hit, so the misses of the first two turns can come only
    // from missingCount.
    e.options.hitChange = 100;
    e.missings.MinMissingMinRange = {-5, 1};
    e.missings.MinMissingMaxRange = {-6, 2};
    e.missings.MaxMissingMinRange = {-60, 1};
    e.missings.MaxMissingMaxRange = {-61, 2};
    for (int turn = 0; turn < 2; ++turn) {
        world().random().InitState(11 + turn);
        platform::Random probe(11 + turn);
        e.Init();
        // The first draw chooses the box, 1 for the one near -5 and otherwise the one near -60.
        // The probe has to repeat each draw in the same order to stay in step.
        const bool first = probe.Range(0, 2) == 1;
        EXPECT_TRUE(e.currentMissData.IsCustomMiss());
        EXPECT_EQ(e.options.missingCount, 1 - turn);
        const float x = probe.Range(first ? -6.0f : -61.0f, first ? -5.0f : -60.0f);
        EXPECT_EQ(e.nextForce.x, x);  // no roll drawn before the box
        (void)probe.Range(1.0f, 2.0f);
        EXPECT_EQ(world().random().state(), probe.state());
    }
    // The forced misses are used up, so the roll decides. A hit leaves the count at 0, whereas the
    // failed roll further down takes it to -1.
    e.Init();
    EXPECT_FALSE(e.currentMissData.IsCustomMiss());
    EXPECT_EQ(e.options.missingCount, 0);
    EXPECT_GE(e.nextForce.x, e.options.minForward);
    EXPECT_LE(e.nextForce.x, e.options.maxForward);
    // A failed roll misses without forcing: the groups roll on their own.
    e.options.hitChange = 0;
    e.Init();
    EXPECT_FALSE(e.currentMissData.IsCustomMiss());
    EXPECT_EQ(e.options.missingCount, -1);  // counts on below zero
}

TEST_F(EnemyTurnTest, ALockedOrDemoPausedAimResumesWhereItStopped) {
    auto& level = StartBattle();
    int shots = 0;
    EnemyMans().OnShoot.Add([&] { ++shots; });
    bool demo = false;
    const auto check = BattleHooks::AddDemoCheck([&] { return demo; });
    // The first pass stops the aim with a hold, the second with the demo check. Shots add up over
    // both passes, which is why the expected counts are built from pause.
    for (int pause : {0, 1}) {
        level.turn = Turn::Player;
        level.ManualNextTurn();
        ASSERT_EQ(level.turn, Turn::Enemy);
        world().StepSeconds(0.5f);
        if (pause == 0) E().Hold(this);
        else demo = true;
        world().StepSeconds(3);
        EXPECT_EQ(shots, pause) << pause;
        E().Release(this);
        demo = false;
        // The aim has now run 0.5 + 0.4 = 0.9 s without a shot, and the next 0.2 s bring it. Had
        // the pause restarted the aim, the shot would not come this soon.
        world().StepSeconds(0.4f);
        EXPECT_EQ(shots, pause) << pause;
        world().StepSeconds(0.2f);
        EXPECT_EQ(shots, pause + 1) << pause;
        ASSERT_TRUE(Run([&] { return level.turn == Turn::Player; }));
    }
    // The check refers to a local variable and is registered outside the fixture, so it must be
    // removed before the test returns.
    BattleHooks::RemoveDemoCheck(check);
}

TEST_F(EnemyTurnTest, WinCheckWaitsAndAJoiningArcherCancelsIt) {
    auto& level = StartBattle();
    // Holding the enemy keeps it from firing while the test waits.
    E().Hold(this);
    bool join = true;
    // While join is set, a turn change that finds the enemy without archers brings in a new one,
    // and the win must then not be declared.
    level.OnChangeTurn.Add([&] {
        if (join && EnemyMans().Arrowmans.empty()) MakeUnit(world(), &EnemyMans(), 10, "Reinforcement");
    });
    KillEnemies();
    world().StepSeconds(2);
    EXPECT_FALSE(Won());
    join = false;
    KillEnemies();
    // The win is still pending after 0.45 s and has come by 1.15 s, so the 2 s waited above were
    // long enough to show that it was cancelled.
    world().StepSeconds(0.45f);
    EXPECT_FALSE(Won());
    world().StepSeconds(0.7f);
    EXPECT_TRUE(Won());
}

TEST_F(EnemyTurnTest, ExtraTargetsMustFallTooWhenTheyCount) {
    StartBattle();
    E().Hold(this);
    E().needToKillAdditional = true;
    Arrowman& chest = MakeUnit(world(), nullptr, 10, "Chest");
    // The chest belongs to no group of archers; it counts only through this list and
    // needToKillAdditional.
    EnemyMans().additionalMans.emplace_back(&chest);
    KillEnemies();
    world().StepSeconds(2);
    EXPECT_FALSE(Won());
    // The list is emptied directly rather than through a death, so CheckFinal has to be called by
    // hand.
    EnemyMans().additionalMans.clear();
    E().CheckFinal();
    world().StepSeconds(1.2f);
    EXPECT_TRUE(Won());
}

// A level whose enemy is authored neutral.
class NeutralEnemyTest : public EnemyTurnTest {
protected:
    // The scene must be registered before StartBattle loads it by name. The builder keeps its own
    // copy of the layout, because the local one is gone once Start returns.
    Template::Managers::LevelManager& Start() {
        content::LevelLayout layout;
        layout.fight.neutral = true;
        world().scenes().Register("Neutral Level",
                                  [layout](platform::Scene& scene) { content::BuildLevelScene(scene, layout); });
        return StartBattle("Neutral Level");
    }
};

TEST_F(NeutralEnemyTest, SitsOutUntilHurtThenFires) {
    auto& level = Start();
    ASSERT_EQ(E().Nature(), Enemy_Bastion::EnemyNature::Neutral);
    int shots = 0;
    EnemyMans().OnShoot.Add([&] { ++shots; });
    level.ManualNextTurn();
    ASSERT_EQ(level.turn, Turn::Enemy);
    // A neutral enemy's component is switched off in its turn, so it does not aim; the camera's
    // change of mode is what hands the turn back.
    EXPECT_FALSE(E().enabled());
    CameraFollow::Instance->SetMode(CameraFollow::CameraMode::EnemyArrow);  // the camera announces a change
    EXPECT_EQ(level.turn, Turn::Player);
    world().StepSeconds(3);
    EXPECT_EQ(shots, 0);
    EXPECT_EQ(level.turn, Turn::Player);

    int changes = 0;
    E().OnChangeNatural.Add([&] { ++changes; });
    // Slight damage to one archer turns the whole bastion aggressive within the same call and
    // raises the event once.
    EnemyMans().Arrowmans.front()->data->TakeDamage(0.1f, false);
    EXPECT_EQ(E().Nature(), Enemy_Bastion::EnemyNature::Aggressive);
    EXPECT_EQ(changes, 1);
    level.ManualNextTurn();
    world().StepSeconds(1.2f);
    EXPECT_EQ(shots, 1);
}

TEST_F(NeutralEnemyTest, PassesItsTurnAfterAVolleyWhereNobodyShot) {
    auto& level = Start();
    // With every player archer frozen the volley starts but nobody shoots, and the turn must still
    // reach the enemy.
    for (auto& m : PlayerMans().Arrowmans) m->AddEffect(Arrowman::Effects::Freezed);
    PlayerMans().AllThrowArrowsStart({10, 10}, &EnemyMans(), CurrentMissData(100, false));
    ASSERT_TRUE(Run([&] { return level.turn == Turn::Enemy; }, 2));
    // The camera is reset without announcing it; the turn still comes back.
    ASSERT_TRUE(Run([&] { return level.turn == Turn::Player; }, Enemy_Bastion::kNeutralPassWait + 1));
    // Nobody was hurt, so the enemy remains neutral after its turn.
    EXPECT_EQ(E().Nature(), Enemy_Bastion::EnemyNature::Neutral);
}

}  // namespace
