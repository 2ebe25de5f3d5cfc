/*
 * Plays enemy reinforcements inside a loaded level and checks when they join, how long they hold
 * the enemy, and how they put off the win. Waves are spawned from templates made by RegisterWave,
 * while groups already wait in the scene, built by AddGroup or by hand. A fight test calls
 * LoadLevel, adds its components, and then lets BeginFight start them and move the stage to Game.
 * After that, turns are changed by hand and time passes by stepping the world in fixed frames, so
 * the moments in the timelines can be checked closely.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "battle/bastion/arrowmans_group_enemy.h"
#include "battle/bastion/battle_hooks.h"
#include "battle/cutscene/demo_fixer.h"
#include "battle/difficulty/army_measure.h"
#include "battle/reinforce/fly_carpet_reinforce.h"
#include "battle/reinforce/france_reinforce.h"
#include "battle/units/arab_carpet.h"
#include "platform/physics/rigidbody.h"
#include "battle/reinforce/reinforce.h"
#include "battle/reinforce/reinforce_data.h"
#include "battle/reinforce/reinforce_kills.h"
#include "battle/reinforce/ukrainian_mlrs_reinforce.h"
#include "battle/reinforce/ukrainian_reinforce.h"
#include "battle/objects/destroyable.h"
#include "battle/units/cannoneer_cannon.h"
#include "battle/units/horse_animator.h"
#include "platform/animation/animator_controller.h"
#include "battle/tests/battle_fixture.h"
#include "framework/camera/camera_follow.h"
#include "framework/level_end/ui_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/object_template.h"

namespace battle_testing {
namespace {

using Keldrath_Game::DemoFixer;
using Keldrath_Game::Gameplay::BattleHooks;
using Reinforce::Legacy::ReinforceData;
using Template::CameraFollow;
using Template::Managers::UIManager;

// A wave of two archers, 2 m to the side of where it is spawned; with a
// cut-scene lock when asked.
const platform::ObjectTemplate& RegisterWave(platform::World& w, const std::string& name, bool withFixer) {
    // `withFixer` is captured by value because the template keeps this builder after RegisterWave
    // has returned.
    return w.templates().Register(name, [withFixer](platform::GameObject& root) {
        // A local offset, so the final place depends on the parent the wave is posed under; the
        // turn-zero test works it out again through the level's transform.
        root.transform().SetLocalPosition({2, 0, 0});
        auto* data = root.AddComponent<ReinforceData>();
        data->demoAnimator = root.AddComponent<platform::Animator>();
        for (int i = 0; i < 2; ++i) {
            auto& o = root.world().CreateObject("Rider " + std::to_string(i), &root.transform());
            o.transform().SetLocalPosition({static_cast<float>(i), 0, 0});
            auto* d = o.AddComponent<ArrowmanData>();
            d->health = d->startHealth = 10;
            auto* man = o.AddComponent<Arrowman>();
            // Archer and data point at each other, and both links are set by hand here.
            man->data = d;
            d->man = man;
            man->floorRadius = 0;
            data->arrowmans.emplace_back(man);
        }
        if (withFixer) {
            auto* fixer = root.world().CreateObject("Cutscene", &root.transform()).AddComponent<DemoFixer>();
            // With no cooldown the enemy's lock can go one frame after EndAnimation, which the
            // kill wave test relies on.
            fixer->endCoodown = 0;
            fixer->autoDestroy = false;
        }
    });
}

// `level` and `enemy` are filled by LoadLevel and point into the current world. After Fresh they
// are stale, so a table case has to call LoadLevel again before using them.
class ReinforceTest : public BattleTest {
protected:
    // The level before the fight: components added now start with it.
    void LoadLevel() {
        LoadLevelScene("Level 1");
        level = GameManager::CurrentLevel.get();
        enemy = Bastion::EnemySide();
        ASSERT_TRUE(level && enemy);
    }
    // The first frame starts the components a test has added, so they are listening when the stage
    // changes. InitMans runs between StartWait and Game, and the last frame gives a turn-zero wave
    // the frame it needs to appear.
    void BeginFight() {
        world().Step(flow_testing::kFrame);
        GameManager::Instance->GameStateChange(Stage::StartWait);
        level->InitMans();
        GameManager::Instance->GameStateChange(Stage::Game);
        CameraFollow::Instance->SetMode(CameraFollow::CameraMode::PlayerGlobalView, false);
        world().Step(flow_testing::kFrame);
    }
    void Seconds(float s) { world().StepSeconds(s, flow_testing::kFrame); }
    // Returns a copy, so a test can walk the list while deaths or arrivals change the real one. It
    // also means that a copy taken earlier does not show later joiners.
    std::vector<platform::Ref<Arrowman>> Regulars() { return enemy->GetMans()->Arrowmans; }
    void KillRegulars() {
        for (const auto& m : Regulars())
            if (m) m->Death();
    }
    bool Won() { return GameManager::GameStage == Stage::EndWait; }
    // A new world for the next case of a table.
    void Fresh() {
        // Runs the fixture's own hooks in the middle of a test; the framework's final TearDown
        // then clears the last world.
        TearDown();
        SetUp();
    }

    // A group of `count` archers waiting under the enemy's base group with
    // the member `T`, set up by `configure` before it wakes.
    template <class T, class F>
    T& AddGroup(int count, F configure) {
        auto& holder = world().CreateObject("Reinforcement", &enemy->GetMans()->BaseGroup()->transform());
        // Kept inactive while it is built, so the components wake together, with archers, data and
        // group already linked, when SetActive(true) is called at the end.
        holder.SetActive(false);
        auto& groupObject = world().CreateObject("Group", &holder.transform());
        auto* group = groupObject.AddComponent<::Gameplay::ArrowmansGroupEnemy>();
        group->customInit = true;
        for (int i = 0; i < count; ++i) {
            auto& o = world().CreateObject("Joiner " + std::to_string(i), &groupObject.transform());
            // World positions, so the joiners stand at x = 10, 11 and so on, wherever the base
            // group is.
            o.transform().SetPosition({10.0f + i, 4, 0});
            auto* d = o.AddComponent<ArrowmanData>();
            d->health = d->startHealth = 10;
            auto* man = o.AddComponent<Arrowman>();
            man->data = d;
            d->man = man;
            man->floorRadius = 0;
        }
        auto* member = holder.AddComponent<T>();
        member->groupEnemy = group;
        // Runs after `groupEnemy` is set and before anything wakes, so a test can reach the
        // archers through the member and still add parts to them.
        configure(*member);
        holder.SetActive(true);
        return *member;
    }

    Template::Managers::LevelManager* level = nullptr;
    Bastion* enemy = nullptr;
};

TEST_F(ReinforceTest, ATurnZeroWaveComesOneFrameAfterTheFightStartsEvenWhileTheEnemyIsHeld) {
    struct Case {
        bool demo;
    };
    bool first = true;
    for (const Case c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.demo);
        // The first case uses the world made by SetUp; later cases get a new one. The other tables
        // in this file do the same.
        if (!std::exchange(first, false)) Fresh();
        LoadLevel();
        const auto& wave = RegisterWave(world(), "Wave0", false);
        auto* waves = level->gameObject().AddComponent<Reinforce::Legacy::Reinforce>();
        waves->reinforces.emplace_back().reinfocePrefab = &wave;
        waves->reinforces.back().speed = 0.5f;
        int started = 0;
        waves->reinforces.back().OnStart.Add([&] { ++started; });
        bool demo = c.demo;
        // The check reads the local `demo` by reference, so the test can end the demo in mid-case.
        // It has to be removed before the iteration ends, or the hook would be left with a
        // reference to a dead variable.
        const auto check = BattleHooks::AddDemoCheck([&] { return demo; });
        platform::GameObject& popup = world().CreateObject("Popup");
        // BeginFight is spelled out here so that the hold and the head count fall between InitMans
        // and the Game stage.
        world().Step(flow_testing::kFrame);
        GameManager::Instance->GameStateChange(Stage::StartWait);
        level->InitMans();
        // Not released in this test: unlike the later turn waves, a turn-zero wave must come in
        // spite of the hold.
        enemy->Hold(&popup);
        const std::size_t before = Regulars().size();
        GameManager::Instance->GameStateChange(Stage::Game);
        // The stage change alone spawns nothing; the wave comes on the next frame, or on the frame
        // after the demo ends.
        EXPECT_EQ(started, 0);
        world().Step(flow_testing::kFrame);
        if (c.demo) {
            EXPECT_EQ(started, 0);
            demo = false;
            world().Step(flow_testing::kFrame);
        }
        EXPECT_EQ(started, 1);
        ASSERT_EQ(Regulars().size(), before + 2);
        Arrowman& joined = *Regulars().back();
        EXPECT_EQ(joined.group.get(), enemy->GetMans()->BaseGroup());
        EXPECT_EQ(joined.mans.get(), enemy->GetMans());
        // Posed as under the turn keeper's object, placed under the enemy's persons.
        platform::Transform& root = *joined.transform().parent();
        EXPECT_EQ(root.parent(), enemy->persons.get());
        EXPECT_NEAR(root.position().x, level->transform().TransformPoint({2, 0, 0}).x, 1e-4f);
        EXPECT_FLOAT_EQ(root.gameObject().GetComponent<platform::Animator>()->speed, 0.5f);
        EXPECT_TRUE(waves->reinforces.back().isEnded);
        BattleHooks::RemoveDemoCheck(check);
    }
}

TEST_F(ReinforceTest, ATurnWaveComesAtTheFirstUnheldCheckOfItsTurn) {
    LoadLevel();
    const auto& wave = RegisterWave(world(), "Wave3", false);
    auto* waves = level->gameObject().AddComponent<Reinforce::Legacy::Reinforce>();
    waves->reinforces.emplace_back().reinfocePrefab = &wave;
    waves->reinforces.back().turn = 3;
    BeginFight();
    const std::size_t before = Regulars().size();
    platform::GameObject& popup = world().CreateObject("Popup");
    for (int turns = 0; turns <= 4; ++turns) {
        SCOPED_TRACE(turns);
        // The turn count is written directly and CheckReinforce called by hand, so no turns need
        // to be played.
        level->enemyTurns = turns;
        // Asked before the check: on turn 3 the answer is already false although the wave has not
        // come yet, so it follows the turn count and not the spawn.
        EXPECT_EQ(waves->IsHaveReinforces(), turns < 3);
        if (turns == 3) {
            // A check on a held side must neither spawn the wave nor use it up, since the check
            // after the release still brings the two archers. On turn 4 the count stays at `before
            // + 2`, so the wave comes once.
            enemy->Hold(&popup);
            waves->CheckReinforce();
            EXPECT_EQ(Regulars().size(), before);
            enemy->Release(&popup);
        }
        waves->CheckReinforce();
        EXPECT_EQ(Regulars().size(), turns >= 3 ? before + 2 : before);
    }
}

TEST_F(ReinforceTest, AKillWaveComesOnceItsListIsDeadAndItsCutSceneHoldsTheEnemy) {
    LoadLevel();
    const auto& plain = RegisterWave(world(), "KillWave", false);
    const auto& withScene = RegisterWave(world(), "KillWaveScene", true);
    auto* waves = level->gameObject().AddComponent<Reinforce::Legacy::ReinforceKills>();
    BeginFight();
    // Copied before any wave spawns, so entries 0 and 1 are the level's own archers and not
    // riders.
    auto regulars = Regulars();
    ASSERT_GE(regulars.size(), 2u);
    // With nobody left to wait for, this wave comes at the first check.
    waves->reinforces.emplace_back().reinfocePrefab = &plain;                 // empty list
    waves->reinforces.emplace_back().reinfocePrefab = &withScene;
    waves->reinforces.back().arrowmans = {regulars[0], regulars[1]};
    EXPECT_TRUE(waves->IsHaveReinforces());
    waves->CheckReinforce();
    EXPECT_TRUE(waves->reinforces[0].isEnded);
    EXPECT_FALSE(waves->reinforces[1].isEnded);
    // A killed wave archer keeps its authored group.
    Arrowman& first = *Regulars().back();
    EXPECT_NE(first.group.get(), enemy->GetMans()->BaseGroup());
    // One death out of two is not enough; the second wave needs its whole list dead.
    regulars[0]->Death();
    waves->CheckReinforce();
    EXPECT_FALSE(waves->reinforces[1].isEnded);
    regulars[1]->Death();
    waves->CheckReinforce();
    EXPECT_FALSE(waves->IsHaveReinforces());
    EXPECT_TRUE(enemy->Locker());
    auto* fixer = world().FindObjectOfType<DemoFixer>(true);
    ASSERT_TRUE(fixer);
    // Ends the cut-scene by hand, as no clip is played here; the enemy is free one frame later.
    fixer->EndAnimation();
    world().Step(flow_testing::kFrame);
    EXPECT_FALSE(enemy->Locker());
}

TEST_F(ReinforceTest, EveryLegacyWaveCountsForTheLevelEndAndTheDifficultySpawnedOrNot) {
    LoadLevel();
    const auto& wave = RegisterWave(world(), "Counted", false);
    auto* turns = level->gameObject().AddComponent<Reinforce::Legacy::Reinforce>();
    turns->reinforces.emplace_back().reinfocePrefab = &wave;
    turns->reinforces.back().turn = 5;
    auto* kills = level->gameObject().AddComponent<Reinforce::Legacy::ReinforceKills>();
    kills->reinforces.emplace_back().reinfocePrefab = &wave;
    BeginFight();
    const float armyBefore = ::Gameplay::army_measure::EnemyArmy();
    const int left = static_cast<int>(Regulars().size());
    // Two waves of two archers add 4 before either has spawned. If 5 regulars are left, the first
    // count is 9. After the kill wave spawns it is 11, because its two archers are counted among
    // the enemies and the wave itself still counts.
    EXPECT_EQ(UIManager::Links.enemiesLeft(), left + 4);
    kills->CheckReinforce();  // spawned: its archers now also stand with the enemy
    EXPECT_EQ(UIManager::Links.enemiesLeft(), left + 2 + 4);
    EXPECT_GT(::Gameplay::army_measure::EnemyArmy(), armyBefore);
}

// A reinforcement gone with its scene stays off the static stage event.
TEST_F(ReinforceTest, ADestroyedWaveLeavesTheStageEvent) {
    LoadLevel();
    const auto& wave = RegisterWave(world(), "Gone", false);
    // Counted before the component exists, so the start must add exactly one listener and the
    // destruction take exactly that one away.
    const std::size_t listeners = GameManager::OnChangeGameState.Count();
    auto& holder = world().CreateObject("Waves");
    auto* waves = holder.AddComponent<Reinforce::Legacy::Reinforce>();
    waves->reinforces.emplace_back().reinfocePrefab = &wave;
    world().Step(flow_testing::kFrame);
    EXPECT_EQ(GameManager::OnChangeGameState.Count(), listeners + 1);
    world().Destroy(holder);
    world().Step(flow_testing::kFrame);
    EXPECT_EQ(GameManager::OnChangeGameState.Count(), listeners);
    // This stage would bring the wave, whose turn is left at its default. A listener still in
    // place would now run for a destroyed object, and the extra frames give a delayed spawn time
    // to show.
    GameManager::Instance->GameStateChange(Stage::Game);
    world().StepFrames(3);
}

TEST_F(ReinforceTest, TheFrenchMarchFollowsItsTimeline) {
    LoadLevel();
    auto& fixerObject = world().CreateObject("FranceCutscene");
    auto* fixer = fixerObject.AddComponent<DemoFixer>();
    fixer->endCoodown = 0;
    // Starts switched off; the march has to switch it on, which is checked after the turn change.
    fixerObject.SetActive(false);
    auto& march = AddGroup<Reinforce::FranceReinforce>(2, [&](auto& m) {
        m.demoFixer = fixer;
        m.turnsCount = 1;
    });
    BeginFight();
    // The listeners capture `t` by reference and so note the loop time at which they fire. A value
    // left at -1 means the event did not come, which fails the checks. Expected are the walk at 1
    // s, the end of the cut-scene at 3 s and the loss of god mode at 4 s.
    float walkAt = -1, endAt = -1, t = 0;
    march.OnMoveMans.Add([&] { walkAt = t; });
    fixer->OnEndAnimation.Add([&] { endAt = t; });
    ASSERT_EQ(march.mans.size(), 2u);
    EXPECT_TRUE(march.mans[0]->GetData()->godMode);
    level->ManualNextTurn();  // the enemy's first turn
    EXPECT_TRUE(march.Init());
    EXPECT_TRUE(fixerObject.activeSelf());
    EXPECT_TRUE(enemy->Locker());
    float ungodAt = -1;
    for (; t < 5; t += flow_testing::kFrame) {
        world().Step(flow_testing::kFrame);
        // Notes the first frame on which god mode is found off; the test on `ungodAt` keeps later
        // frames from overwriting it.
        if (ungodAt < 0 && !march.mans[0]->GetData()->godMode) ungodAt = t;
    }
    EXPECT_NEAR(walkAt, 1, 0.05f);
    EXPECT_NEAR(endAt, 3, 0.05f);
    EXPECT_NEAR(ungodAt, 4, 0.05f);
    EXPECT_NEAR(march.mans[0]->transform().position().x, march.startPoints[0].x, 1e-3f);
}

TEST_F(ReinforceTest, ATurnGroupWaitsForItsEnemyTurnAndNeverStartsOverTheBoard) {
    struct Case {
        int turnsCount;
        int startsAtEnemyTurn;
    };
    bool first = true;
    // A count of 0 still starts at enemy turn 1, because the group is looked at on a turn change
    // and not when the fight begins. A count of 2 starts at enemy turn 2.
    for (const Case c : {Case{0, 1}, Case{2, 2}}) {
        SCOPED_TRACE(c.turnsCount);
        if (!std::exchange(first, false)) Fresh();
        LoadLevel();
        auto& march = AddGroup<Reinforce::FranceReinforce>(1, [&](auto& m) { m.turnsCount = c.turnsCount; });
        world().Step(flow_testing::kFrame);
        level->OnChangeTurn.Raise();  // over the board, camera in Merge
        EXPECT_FALSE(march.Init());
        BeginFight();
        int startedAt = -1;
        // Six changes leave room for the player's turns in between, so `enemyTurns` is recorded
        // and not the loop index. If the group does not start, -1 remains and the check fails.
        for (int i = 0; i < 6 && startedAt < 0; ++i) {
            level->ManualNextTurn();
            if (march.Init()) startedAt = level->enemyTurns;
        }
        EXPECT_EQ(startedAt, c.startsAtEnemyTurn);
    }
}

TEST_F(ReinforceTest, TheLastRegularArcherFallingWhileAGroupWaitsBringsItInsteadOfTheWin) {
    enum class Member { France, Ukrainian };
    bool first = true;
    for (const Member member : {Member::France, Member::Ukrainian}) {
        SCOPED_TRACE(static_cast<int>(member));
        if (!std::exchange(first, false)) Fresh();
        LoadLevel();
        Reinforce::GroupReinforceBase* group = nullptr;
        if (member == Member::France) {
            // Turn 99 is far out of reach, so the group can come only because the last regular has
            // fallen.
            group = &AddGroup<Reinforce::FranceReinforce>(2, [](auto& m) { m.turnsCount = 99; });
        } else {
            auto regulars = Regulars();
            group = &AddGroup<Reinforce::UkrainianReinforce>(2, [&](auto& m) {
                // The waiting joiners also lie below the base group, but under a holder and a
                // group object. Taking direct children alone keeps them off the list; otherwise
                // the march would wait for the death of its own archers.
                for (Arrowman* a : enemy->GetMans()->BaseGroup()->gameObject().GetComponentsInChildren<Arrowman>())
                    if (a->transform().parent() == &enemy->GetMans()->BaseGroup()->transform())
                        m.mustBeKilled.emplace_back(a);
            });
        }
        BeginFight();
        KillRegulars();
        // Leaves time for the end check after the last death. That check must bring the group, so
        // the list then has its two archers and the win stays away for the next three seconds.
        Seconds(0.55f);
        EXPECT_TRUE(group->Init());
        EXPECT_EQ(Regulars().size(), 2u);
        Seconds(3);
        EXPECT_FALSE(Won());
    }
}

TEST_F(ReinforceTest, TheUkrainianMarchHoldsTheEnemyForItsWalkInRealTime) {
    LoadLevel();
    auto& march = AddGroup<Reinforce::UkrainianReinforce>(2, [&](auto& m) {
        // Child 0 is one of the level's archers, since the holder is added to the base group after
        // them.
        m.mustBeKilled.emplace_back(enemy->GetMans()->BaseGroup()->transform().GetChild(0).gameObject().GetComponent<Arrowman>());
    });
    BeginFight();
    march.mustBeKilled[0]->Death();
    Seconds(1);
    EXPECT_FALSE(march.Init());  // waits for the turn change
    // At half speed, game time and real time come apart. The enemy is still held after 114 frames
    // and free after 122; a walk timed in game time would need about twice as many frames and fail
    // the second check.
    world().time().timeScale = 0.5f;
    level->ManualNextTurn();
    EXPECT_TRUE(march.Init());
    EXPECT_TRUE(enemy->Locker());
    for (int i = 0; i < 114; ++i) world().Step(flow_testing::kFrame);
    EXPECT_TRUE(enemy->Locker());
    for (int i = 0; i < 8; ++i) world().Step(flow_testing::kFrame);
    EXPECT_FALSE(enemy->Locker());
    world().time().timeScale = 1;
}

TEST_F(ReinforceTest, ASelfDestroyedMarchNeverStartsWhateverDiesAfterwards) {
    LoadLevel();
    auto regulars = Regulars();
    auto& march = AddGroup<Reinforce::UkrainianReinforce>(2, [&](auto& m) {
        // Lists the regulars standing directly under the base group, so killing them below would
        // meet the march's condition if it were still listening.
        for (Arrowman* a : enemy->GetMans()->BaseGroup()->gameObject().GetComponentsInChildren<Arrowman>())
            if (a->transform().parent() == &enemy->GetMans()->BaseGroup()->transform()) m.mustBeKilled.emplace_back(a);
    });
    // A Ref turns false once its object is destroyed. The plain reference `march` must not be used
    // after that, which is why `units` is copied beforehand.
    const platform::Ref<Reinforce::UkrainianReinforce> ref(&march);
    auto units = march.mans;
    BeginFight();
    march.SelfDestroy();
    world().Step(flow_testing::kFrame);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(units[0]->gameObject().activeSelf());
    // Taken after the march is gone, so an equal count later shows that the deaths did not sign it
    // up for the turn change again.
    const std::size_t turnListeners = level->OnChangeTurn.Count();
    KillRegulars();
    level->ManualNextTurn();
    EXPECT_EQ(level->OnChangeTurn.Count(), turnListeners);
    Seconds(2);
    EXPECT_TRUE(Won());
}

// Unlike the march waiting on kills, this one starts at once when told to destroy itself, and its
// archers fall between 0.4 s and 0.6 s. The component stays, so `march` can still be read
// afterwards.
TEST_F(ReinforceTest, ATurnGroupSelfDestroyedJoinsAndFallsHalfASecondLater) {
    LoadLevel();
    auto& march = AddGroup<Reinforce::FranceReinforce>(2, [](auto& m) { m.turnsCount = 99; });
    BeginFight();
    march.SelfDestroy();
    EXPECT_TRUE(march.Init());
    Seconds(0.4f);
    EXPECT_FALSE(march.mans[0]->IsDead());
    Seconds(0.2f);
    EXPECT_TRUE(march.mans[0]->IsDead());
    EXPECT_TRUE(march.mans[1]->IsDead());
}

TEST_F(ReinforceTest, AUnitAuthoredFacingBackTurnsSidewaysFirst) {
    LoadLevel();
    auto& march = AddGroup<Reinforce::FranceReinforce>(2, [](auto& m) { m.turnsCount = 99; });
    // Only an exact 180 gets the first sideways turn; 179.9 is the near miss that must not.
    march.startRotations = {{0, 180, 0}, {0, 179.9f, 0}};
    // Read from unit 1 but used for both, as neither joiner was given a rotation. No frame is
    // stepped after MoveUnits, so the checks see what the call itself does.
    const platform::Vector3 before = march.mans[1]->transform().eulerAngles();
    march.MoveUnits(1, false);
    EXPECT_NEAR(march.mans[1]->transform().eulerAngles().y, before.y, 1e-3f);
    EXPECT_GT(std::abs(march.mans[0]->transform().eulerAngles().y - before.y), 1.0f);
}

TEST_F(ReinforceTest, TheFrenchCannonsTurnAndTheHorsesRunOnTheMarchsTimeline) {
    LoadLevel();
    Keldrath_Game::Gameplay::CannoneerCannon* cannon = nullptr;
    Keldrath_Game::HorseAnimator* horse = nullptr;
    auto& march = AddGroup<Reinforce::FranceReinforce>(2, [&](Reinforce::FranceReinforce& m) {
        m.turnsCount = 1;
        platform::Transform& units = m.groupEnemy->transform();
        // Cannon and horse hang under different archers and are added before the group wakes, so
        // the march can find them then.
        cannon = world().CreateObject("Cannon", &units.GetChild(0)).AddComponent<Keldrath_Game::Gameplay::CannoneerCannon>();
        auto& horseObject = world().CreateObject("Horse", &units.GetChild(1));
        auto* animator = horseObject.AddComponent<platform::Animator>();
        auto controller = std::make_shared<platform::AnimatorController>();
        // The state machine needs this Bool for the test to read it back; the animator starts
        // disabled, so finding it enabled later shows that the march switched it on.
        controller->AddParameter(Keldrath_Game::HorseAnimator::kWalk, platform::AnimatorControllerParameterType::Bool);
        controller->AddLayer("Base");
        controller->AddState("Idle", 1, true, 0);
        animator->SetRuntimeAnimatorController(controller);
        animator->SetEnabled(false);
        horse = horseObject.AddComponent<Keldrath_Game::HorseAnimator>();
        horse->animator = animator;
    });
    // Waking the group has already set this angle, as the cannon was created without a rotation.
    EXPECT_NEAR(cannon->transform().localEulerAngles().y, 90, 1e-3f);
    BeginFight();
    level->ManualNextTurn();
    ASSERT_TRUE(march.Init());
    Seconds(1.05f);  // the walk has begun
    EXPECT_TRUE(horse->animator->enabled());
    // During the march the animator runs while the HorseAnimator component itself is off. The walk
    // flag then turns on between 3.45 s and 3.55 s.
    EXPECT_FALSE(horse->enabled());
    EXPECT_FALSE(horse->animator->GetBool(Keldrath_Game::HorseAnimator::kWalk));
    Seconds(2.4f);  // 3.45 s
    EXPECT_FALSE(horse->animator->GetBool(Keldrath_Game::HorseAnimator::kWalk));
    EXPECT_NEAR(cannon->transform().localEulerAngles().y, 90, 1e-3f);
    Seconds(0.1f);  // 3.55 s
    EXPECT_TRUE(horse->animator->GetBool(Keldrath_Game::HorseAnimator::kWalk));
    Seconds(0.5f);  // 4.05 s: the cannon has turned in 0.3 s from 3.7 s
    // The target is -90, which may be read back as 270. Adding 90 gives 0 or 360, and the
    // remainder by 360 is 0 for both; a reading of 270.2 gives 0.2 and not 360.2.
    EXPECT_NEAR(std::abs(std::remainder(cannon->transform().localEulerAngles().y + 90, 360.0f)), 0, 0.5f);
}

TEST_F(ReinforceTest, TheCarpetFliesItsPathUnderTheCutSceneAndFallsWithItsLastRider) {
    LoadLevel();
    auto& o = world().CreateObject("Carpet Reinforcement", &enemy->GetMans()->BaseGroup()->transform());
    // Built by hand because the group and the reinforcement share one object here; it is kept
    // inactive until it is wired, as in AddGroup.
    o.SetActive(false);
    auto* group = o.AddComponent<::Gameplay::ArrowmansGroupEnemy>();
    group->customInit = true;
    std::vector<Arrowman*> riders;
    for (int i = 0; i < 2; ++i) {
        auto& r = world().CreateObject("Rider", &o.transform());
        r.transform().SetPosition({8.0f + i, 6, 0});
        auto* d = r.AddComponent<ArrowmanData>();
        d->health = d->startHealth = 10;
        auto* man = r.AddComponent<Arrowman>();
        man->data = d;
        d->man = man;
        man->floorRadius = 0;
        riders.push_back(man);
    }
    auto& holder = world().CreateObject("Carpet Holder");
    auto& rugObject = world().CreateObject("Carpet");
    auto* rug = rugObject.AddComponent<Keldrath_Game::Gameplay::ArabCarpet>();
    auto* limp = rugObject.AddComponent<platform::Rigidbody>();
    // Kinematic while the carpet flies; the end of the test uses this flag to tell whether the
    // carpet has gone limp.
    limp->SetIsKinematic(true);
    rug->ragdoll = {limp};
    auto& cut = world().CreateObject("CarpetCutscene");
    cut.SetActive(false);
    auto* fixer = cut.AddComponent<DemoFixer>();
    fixer->endCoodown = 0;
    fixer->autoDestroy = false;
    auto* flight = o.AddComponent<Reinforce::FlyCarpetReinforce>();
    flight->groupEnemy = group;
    flight->holder = &holder.transform();
    flight->carpet = rug;
    flight->demoFixer = fixer;
    flight->turnsCount = 1;
    flight->moveSpeed = 5;
    // A path from x = 30 to x = 10 at a height of 8, so 20 m long.
    flight->path = platform::BezierPath({{30, 8, 0}, {10, 8, 0}});
    o.SetActive(true);
    // Waking hides the holder and moves the riders under it, so they stay out of sight with the
    // carpet until the flight starts.
    EXPECT_FALSE(holder.activeSelf());
    EXPECT_EQ(riders[0]->transform().parent(), &holder.transform());
    BeginFight();
    const std::size_t regulars = Regulars().size();
    float ended = -1, t = 0;
    fixer->OnEndAnimation.Add([&] { ended = t; });
    level->ManualNextTurn();
    ASSERT_TRUE(flight->Init());
    EXPECT_EQ(Regulars().size(), regulars + riders.size());
    for (; t < 6.5f; t += flow_testing::kFrame) world().Step(flow_testing::kFrame);
    EXPECT_TRUE(holder.activeSelf());
    // 19.9 m at 5 m/s after the first frame, which does not advance.
    EXPECT_NEAR(ended, 1 + 3.98f + flow_testing::kFrame, 0.05f);
    // The flight stops 0.1 m before the end of the path: 30 - 19.9 = 10.1.
    EXPECT_NEAR(holder.transform().position().x, 10.1f, 0.1f);
    EXPECT_FALSE(riders[0]->GetData()->godMode);
    // The first death must leave the carpet stiff; the body is let loose with the second, when no
    // rider is left.
    riders[0]->Death();
    EXPECT_TRUE(limp->isKinematic());
    riders[1]->Death();
    EXPECT_FALSE(limp->isKinematic());
}

class LauncherTest : public ReinforceTest {
protected:
    // Builds a house with a roof point and a crew object, then a one-archer launcher that waits
    // for the regulars to die. `house` and `crew` are kept in the fixture so that tests can damage
    // the one and look at the other.
    Reinforce::UkrainianMLRSReinforce& AddLauncher() {
        auto& houseObject = world().CreateObject("House", &enemy->transform());
        auto& roofObject = world().CreateObject("Roof", &houseObject.transform());
        roofObject.transform().SetPosition({13, 6, 3});
        // Switched off so that the Destroyable is added to a sleeping object and wakes with its
        // roof already in place.
        houseObject.SetActive(false);
        house = houseObject.AddComponent<Keldrath_Game::Destroyable>();
        houseObject.SetActive(true);
        crew = &world().CreateObject("Crew", &houseObject.transform());
        // The lambda refers to locals of this function, which works because AddGroup calls it
        // before returning.
        return AddGroup<Reinforce::UkrainianMLRSReinforce>(1, [&](Reinforce::UkrainianMLRSReinforce& m) {
            for (Arrowman* a : enemy->GetMans()->BaseGroup()->gameObject().GetComponentsInChildren<Arrowman>())
                if (a->transform().parent() == &enemy->GetMans()->BaseGroup()->transform()) m.mustBeKilled.emplace_back(a);
            m.house = &houseObject.transform();
            m.roof = &roofObject.transform();
            m.destroyable = house;
            m.man = {crew};
        });
    }
    Keldrath_Game::Destroyable* house = nullptr;
    platform::GameObject* crew = nullptr;
};

TEST_F(LauncherTest, TheLauncherRisesAtTheTurnChangeAfterItsListDied) {
    LoadLevel();
    auto& launcher = AddLauncher();
    // Waking has already lowered the launcher by `kHiddenDepth`, so adding that depth gives the
    // authored height it must rise back to.
    const float placed = launcher.transform().position().y + Reinforce::UkrainianMLRSReinforce::kHiddenDepth;
    EXPECT_EQ(house->transform().parent(), nullptr);  // the house stays where it stands
    BeginFight();
    KillRegulars();
    Seconds(0.55f);  // the end check's turn change brings the launcher in
    EXPECT_TRUE(launcher.Init());
    EXPECT_EQ(Regulars().size(), 1u);
    EXPECT_TRUE(launcher.mans[0]->GetData()->godMode);
    // God mode outlasts the arrival and is gone at 3.05 s after the deaths; by 4.15 s the launcher
    // must stand at its full height.
    Seconds(2.5f);
    EXPECT_FALSE(launcher.mans[0]->GetData()->godMode);
    Seconds(1.1f);
    EXPECT_NEAR(launcher.transform().position().y, placed, 1e-3f);
    EXPECT_FALSE(Won());
}

TEST_F(LauncherTest, AHouseHitFirstKeepsTheLauncherAwayAndTheWinComes) {
    LoadLevel();
    auto& launcher = AddLauncher();
    BeginFight();
    // Raised while the regulars still live, so the house is hit before the launcher's condition is
    // met. The crew vanishes at once, the later deaths bring nobody, and the win is no longer put
    // off.
    house->OnDestroyLayer.Raise();
    EXPECT_FALSE(crew->activeSelf());
    KillRegulars();
    Seconds(2);
    EXPECT_FALSE(launcher.Init());
    EXPECT_TRUE(Won());
}

}  // namespace
}  // namespace battle_testing
