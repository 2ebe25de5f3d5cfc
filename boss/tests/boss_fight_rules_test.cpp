// The boss fight's rules that need no scene: the figure lookup, the volley
// cap, slow motion and the reported time, the volley's shot delays, the tower
// counter, the loss's coins, and the volley's end against the win and the loss.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "boss/boss_gameplay_boss.h"
#include "boss/boss_gameplay_manager.h"
#include "boss/boss_gameplay_player.h"
#include "boss/boss_gameplay_player_input.h"
#include "boss/boss_gameplay_tower.h"
#include "boss/boss_gameplay_ui_manager.h"
#include "framework/tests/logged_world_test.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace {

using Holder = Template::Scriptable::GameDataObject::ArcherHolder;

Holder MakeHolder(EUnitNation nation, std::vector<std::pair<const char*, int>> units) {
    Holder h;
    h.nation = nation;
    for (auto& [name, level] : units) h.units.push_back({name, level});
    return h;
}

// Makes the manager and the figures in the world that the base fixture supplies. The objects
// belong to that world, so bare pointers are enough here.
class BossFightRulesTest : public Keldrath_Game::testing::LoggedWorldTest {
protected:
    // Creates the manager at the first call and returns the same one after that. A test can thus
    // prepare the world first, as the slow motion test does with the time, or clear manager_ to
    // get a fresh one.
    BossGameplay_Manager& Manager() {
        if (!manager_) manager_ = world().CreateObject("BossManager").AddComponent<BossGameplay_Manager>();
        return *manager_;
    }
    BossGameplay_Player& Figure(int arrows, bool hero = false) {
        auto* p = world().CreateObject("Figure").AddComponent<BossGameplay_Player>();
        p->Initialize(Manager(), arrows, hero);
        return *p;
    }
    BossGameplay_Manager* manager_ = nullptr;
};

// Viking has a holder but no unit of level 3, so the answer is the no-nation holder's Plain 3;
// Amazon has no holder and ends up there too. Level 0 for Viking gives Plain 1 rather than Viking
// 1, so it takes the first unit of the no-nation holder. Level 9 is found nowhere and gives null.
TEST_F(BossFightRulesTest, AFigureTemplateComesFromItsNationThenNoNationAndLevelZeroTakesTheFirst) {
    auto data = std::make_shared<Template::Scriptable::GameDataObject>();
    data->bossUnits = {MakeHolder(EUnitNation::Viking, {{"Viking 1", 1}, {"Viking 2", 2}}),
                       MakeHolder(EUnitNation::NoNation, {{"Plain 1", 1}, {"Plain 2", 2}, {"Plain 3", 3}})};
    Manager().gameData = data;
    struct Case {
        int level;
        EUnitNation nation;
        const char* expected;
    };
    for (const Case& c : {Case{2, EUnitNation::Viking, "Viking 2"}, Case{3, EUnitNation::Viking, "Plain 3"},
                          Case{1, EUnitNation::Amazon, "Plain 1"}, Case{0, EUnitNation::Amazon, "Plain 1"},
                          Case{0, EUnitNation::Viking, "Plain 1"}, Case{9, EUnitNation::Amazon, nullptr}}) {
        const UnitTemplate* t = Manager().GetPlayerByLevel(c.level, c.nation);
        SCOPED_TRACE(std::to_string(c.level) + " of nation " + std::to_string(static_cast<int>(c.nation)));
        if (!c.expected) {
            EXPECT_EQ(t, nullptr);
        } else {
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->prefab, c.expected);
        }
    }
}

// The expected counts are 30 divided by the sum, hero included, times the figure's own count,
// rounded up. With 20, 10 and 10 the factor is 30/40: 20 becomes 15 and 7.5 becomes 8. A sum of 30
// stays as it is. Because of the rounding up, 31 figures with one arrow each still shoot 31.
TEST_F(BossFightRulesTest, TheVolleyCapScalesTheOrdinaryFiguresAndRaisesTheirDamage) {
    struct Case {
        int main;
        std::vector<int> others;
        int hero;  // 0: none
        int mainAfter;
        std::vector<int> othersAfter;
    };
    const std::vector<Case> cases = {
        {20, {10, 10}, 0, 15, {8, 8}},
        {10, {10, 10}, 0, 10, {10, 10}},
        {1, std::vector<int>(30, 1), 0, 1, std::vector<int>(30, 1)},
        {25, {}, 12, 21, {}},
        // Single precision: 30/38 × 38 lands a hair above 30, 0.6 × 25 above 15.
        {38, {}, 0, 31, {}},
        {25, {25}, 0, 16, {16}},
    };
    for (const Case& c : cases) {
        // Gives each case a manager whose figure list is still empty.
        manager_ = nullptr;
        BossGameplay_Manager& m = Manager();
        m._MainPlayer = &Figure(c.main);
        std::vector<BossGameplay_Player*> others;
        for (int n : c.others) others.push_back(&Figure(n));
        for (auto* o : others) m._Players.emplace_back(o);
        BossGameplay_Player* hero = c.hero ? &Figure(c.hero, true) : nullptr;
        if (hero) m._Players.emplace_back(hero);
        m.RecalculateArrowsCount();
        SCOPED_TRACE("main " + std::to_string(c.main));
        EXPECT_EQ(m._MainPlayer->_arrowsCount, c.mainAfter);
        // The cut is made up for in damage: 20 arrows cut to 15 get 20/15 each, and 15 × 20/15 is
        // 20 again. An uncut count gives 1.
        EXPECT_FLOAT_EQ(m._MainPlayer->_damageCoeff, static_cast<float>(c.main) / static_cast<float>(c.mainAfter));
        for (std::size_t i = 0; i < others.size(); ++i) EXPECT_EQ(others[i]->_arrowsCount, c.othersAfter[i]);
        // The hero's 12 arrows raise the sum to 37, which is why 25 falls to 21 (30/37 × 25 is
        // about 20.3), yet the hero itself is not cut.
        if (hero) {
            EXPECT_EQ(hero->_arrowsCount, c.hero);
            EXPECT_FLOAT_EQ(hero->_damageCoeff, 1);
        }
    }
}

// With 0.1 as the last argument, shot i of an ordinary figure waits i × 0.005 and that of a hero
// (i + 1) × 0.01. A hero's shot 0 is therefore already delayed, while an ordinary figure's leaves
// at once.
TEST_F(BossFightRulesTest, ExtraProjectilesLeaveAFewMillisecondsApart) {
    for (auto [i, hero, expected] : {std::tuple{0, false, 0.0f}, {1, false, 0.005f}, {2, false, 0.01f},
                                     {0, true, 0.01f}, {1, true, 0.02f}})
        EXPECT_NEAR(BossGameplay_Player::ShotDelay(i, hero, 0.1f), expected, 1e-6f) << i << (hero ? " hero" : "");
}

TEST_F(BossFightRulesTest, SlowMotionSetsScaleAndStepAndTheSceneRestoresWhatItFound) {
    // Set before the manager exists, because it remembers what it finds when it is made. The
    // values differ from its own 1 and 0.02, so that the last checks can tell a restored value
    // from one left behind.
    world().time().timeScale = 1.5f;
    world().time().fixedDeltaTime = 0.03f;
    BossGameplay_Manager& m = Manager();
    EXPECT_FLOAT_EQ(world().time().timeScale, 1);
    EXPECT_FLOAT_EQ(world().time().fixedDeltaTime, 0.02f);
    // The step shrinks with the scale, 0.02 × 0.1 = 0.002, so that physics still steps once every
    // 0.02 real seconds.
    m.SlowMotion(true);
    EXPECT_FLOAT_EQ(world().time().timeScale, 0.1f);
    EXPECT_FLOAT_EQ(world().time().fixedDeltaTime, 0.002f);
    EXPECT_FLOAT_EQ(m.SlowFactor(), 10);
    m.SlowMotion(false);
    EXPECT_FLOAT_EQ(world().time().timeScale, 1);
    EXPECT_FLOAT_EQ(world().time().fixedDeltaTime, 0.02f);
    m._levelIsFinished = true;
    m.SlowMotion(true);
    EXPECT_FALSE(m._SlowMotionOn) << "refused after the end";
    m.SlowMotion(true);
    world().Destroy(m.gameObject());
    world().StepFrames(1);
    EXPECT_FLOAT_EQ(world().time().timeScale, 1.5f);
    EXPECT_FLOAT_EQ(world().time().fixedDeltaTime, 0.03f);
    EXPECT_FALSE(BossGameplay_Manager::Instance);
}

// 2.5 gives 2 and 3.5 gives 4. Rounding halves up would give 3 for the first, cutting off the
// fraction 3 for the second, so it takes both checks to pin the rule down.
TEST_F(BossFightRulesTest, TheReportedTimeIsWholeUnscaledSecondsHalvesToEven) {
    BossGameplay_Manager& m = Manager();
    m.SlowMotion(true);
    world().StepSeconds(2.5f, 0.05f);
    EXPECT_EQ(m.FightSeconds(), 2) << "unscaled, not the slowed 0.25 s";
    world().StepSeconds(1.0f, 0.05f);
    EXPECT_EQ(m.FightSeconds(), 4);
}

// The suffix goes together with a space in front of it. "(Clone)" alone leaves an empty name,
// which gives way to the scene's just as a name that was empty from the start.
TEST_F(BossFightRulesTest, TheReportsNameTheLevelWithoutTheCopySuffixElseByItsScene) {
    for (auto [object, expected] : {std::pair{"Level Boss 1", "Level Boss 1"}, {"Level Boss 1(Clone)", "Level Boss 1"},
                                    {"Level Boss 1 (Clone)", "Level Boss 1"}, {"(Clone)", "Scene"}, {"", "Scene"}})
        EXPECT_EQ(BossGameplay_Manager::ReportedLevelName(object, "Scene"), expected) << object;
}

// Text and fill run in opposite directions: 2 of 3 reads 2/3, while the bar is filled to (3 −
// 2)/3.
TEST_F(BossFightRulesTest, TheTowerCounterAndTheLossCoins) {
    EXPECT_EQ(BossGameplay_UIManager::CounterText(2, 3), "2/3");
    EXPECT_FLOAT_EQ(BossGameplay_UIManager::CounterFill(2, 3), 1.0f / 3);
    EXPECT_FLOAT_EQ(BossGameplay_UIManager::CounterFill(0, 0), 0) << "no towers";
    // Half the coins, cut to a whole number: 25 gives 12, not 13.
    EXPECT_EQ(BossGameplay_UIManager::LossCoins(25), 12) << "the screen shows what was paid";
    EXPECT_EQ(BossGameplay_UIManager::LossCoins(24), 12);
}

// Takes the button through a release without a press, a press that comes too early, a double press
// and a release. A shot needs an accepted press, and that needs _aimingPhaze.
TEST_F(BossFightRulesTest, AReleaseWithoutAPressShootsNothing) {
    BossGameplay_Manager& m = Manager();
    m._gameplayStarted = true;
    m._MainPlayer = &Figure(3);
    m.StartAimButtonPointerUp();
    EXPECT_FALSE(m._SlowMotionOn);
    EXPECT_EQ(m._playersShooted, 0);
    m.StartAimButtonPointerDown();
    EXPECT_FALSE(m._aimPressed) << "not ready to aim yet";
    m._aimingPhaze = true;
    m.StartAimButtonPointerDown();
    m.StartAimButtonPointerDown();
    EXPECT_TRUE(m._aimPressed);
    EXPECT_TRUE(m._bossGameplayPlayerInput->following());
    m.StartAimButtonPointerUp();
    EXPECT_TRUE(m._SlowMotionOn);
    // Counts figures, not arrows: the main figure has three arrows and adds one.
    EXPECT_EQ(m._playersShooted, 1);
    EXPECT_FALSE(m._bossGameplayPlayerInput->following());
}

// Here neither bosses nor towers are left, and the order decides: the boss was dead before the
// tower fell, so losing the last tower must not turn the fight into a loss.
TEST_F(BossFightRulesTest, TheLastTowerFallingAfterEveryBossDiedIsAWin) {
    BossGameplay_Manager& m = Manager();
    auto* boss = world().CreateObject("Boss").AddComponent<BossGameplay_Boss>();
    boss->Initialize(m);
    m._bossGameplayBosses.emplace_back(boss);
    auto* tower = world().CreateObject("Tower").AddComponent<BossGameplay_Tower>();
    tower->Initialize(m);
    m._bossGameplayTowers.emplace_back(tower);
    boss->OnHitReaction(nullptr, nullptr, 100);
    ASSERT_TRUE(boss->IsDead());
    m.DestroyTower(*tower, *boss);
    EXPECT_TRUE(m._levelIsFinished);
    EXPECT_TRUE(m._playerWin);
}

// No figure shoots here: _playersShooted stands for the volley, and each ArrowTriggeredObject call
// for one figure's landing. The first of two leaves slow motion on, the second ends it. The level
// goes on as long as the boss lives; once it is dead, the end of the next volley is the win.
TEST_F(BossFightRulesTest, TheVolleyEndsAtTheLastFiguresLandingAndSlowMotionEndsWithIt) {
    BossGameplay_Manager& m = Manager();
    auto* boss = world().CreateObject("Boss").AddComponent<BossGameplay_Boss>();
    boss->Initialize(m);
    m._bossGameplayBosses.emplace_back(boss);
    m._gameplayStarted = true;
    m._playersShooted = 2;
    m.SlowMotion(true);
    m.ArrowTriggeredObject();
    EXPECT_TRUE(m._SlowMotionOn);
    m.ArrowTriggeredObject();
    EXPECT_FALSE(m._SlowMotionOn);
    EXPECT_FALSE(m._levelIsFinished);
    boss->OnHitReaction(nullptr, nullptr, 100);
    m._playersShooted = 1;
    m.ArrowTriggeredObject();
    EXPECT_TRUE(m._playerWin);
}

// Moving sideways turns about y, and moving up or down turns about x with the sign reversed: a
// drag of (0.5, −0.2) gives pitch 0.2 and yaw 0.5.
TEST_F(BossFightRulesTest, TheDragTurnsPitchAndYawFromThePress) {
    const platform::Vector3 d = BossGameplay_PlayerInput::DragDirection({0, 0, 1}, {0.5f, -0.2f, 1});
    EXPECT_FLOAT_EQ(d.x, 0.2f);
    EXPECT_FLOAT_EQ(d.y, 0.5f);
    EXPECT_FLOAT_EQ(d.z, 0);
    BossGameplay_Player& main = Figure(1);
    Manager()._touchSensitivity = 1;
    // Pitch is held between −30 and 20 and yaw between −30 and 30: a pitch of 25 comes out as 20,
    // a yaw of 50 as 30, and −40 as −30 in both.
    for (auto [drag, pitch, yaw] : {std::tuple{platform::Vector3{10, 50, 0}, 10.0f, 30.0f},
                                    {platform::Vector3{25, 0, 0}, 20.0f, 0.0f},
                                    {platform::Vector3{-40, -40, 0}, -30.0f, -30.0f}}) {
        main.transform().SetEulerAngles({});
        main.OnAimStart();
        main.OnAimUpdate(drag);
        platform::Vector3 e = main.transform().eulerAngles();
        // An angle below zero can come back as its equal below 360: 330 stands for −30, and 330 −
        // 360 restores it.
        const auto signedAngle = [](float a) { return a > 180 ? a - 360 : a; };
        EXPECT_NEAR(signedAngle(e.x), pitch, 1e-3f);
        EXPECT_NEAR(signedAngle(e.y), yaw, 1e-3f);
    }
}

// The second nearest comes into play with three candidates, not with two. The bosses stand at the
// origin, so a tower's index is also its rank by distance.
TEST_F(BossFightRulesTest, ABossTakesTheNearestFreeTowerOrNowAndThenTheSecondNearest) {
    BossGameplay_Manager& m = Manager();
    std::vector<BossGameplay_Tower*> towers;
    for (float z : {10.0f, 20.0f, 30.0f}) {
        auto* t = world().CreateObject("Tower").AddComponent<BossGameplay_Tower>();
        t->transform().SetPosition({0, 0, z});
        t->Initialize(m);
        towers.push_back(t);
    }
    // Enters the boss in the manager's list, which is what tells the choosing boss about the
    // towers others aim at.
    const auto boss = [&] {
        auto* b = world().CreateObject("Boss").AddComponent<BossGameplay_Boss>();
        b->Initialize(m);
        m._bossGameplayBosses.emplace_back(b);
        return b;
    };
    struct Case {
        const char* what;
        int towers;       // the first n of the three stand
        int otherBosses;  // each aiming at the next tower from the nearest
        std::vector<int> allowed;
    };
    const std::vector<Case> cases = {
        {"one boss, three towers", 3, 0, {0, 1}},
        {"two candidates: the nearest", 2, 0, {0}},
        {"the nearest is taken: the nearest free one", 3, 1, {1}},
        {"as many busy bosses as towers: all stay candidates", 2, 2, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int> seen;
        // The choice is partly drawn, so one call proves little. Sixteen calls collect the
        // different answers, and where two are allowed both must turn up.
        for (int draw = 0; draw < 16; ++draw) {
            m._bossGameplayBosses.clear();
            m._bossGameplayTowers.clear();
            for (int i = 0; i < c.towers; ++i) m._bossGameplayTowers.emplace_back(towers[static_cast<std::size_t>(i)]);
            for (int i = 0; i < c.otherBosses; ++i) boss()->SetTargetTower(towers[static_cast<std::size_t>(i)]);
            BossGameplay_Boss* b = boss();
            b->FindNextTarget();
            // A target that is none of the three towers gives index 3, which no case allows.
            const auto at = std::find(towers.begin(), towers.end(), b->_targetTower()) - towers.begin();
            if (std::find(seen.begin(), seen.end(), at) == seen.end()) seen.push_back(static_cast<int>(at));
        }
        std::sort(seen.begin(), seen.end());
        EXPECT_EQ(seen, c.allowed);
    }
}

// From 20 points, hits of 5 and 6 leave 9, and a hit of 50 leaves 0 rather than −30. Paused, even
// a deadly hit leaves all 20.
TEST_F(BossFightRulesTest, ABossTakesNoDamageWhilePausedAndDiesOnceOfTooMuch) {
    struct Case {
        const char* what;
        bool paused;
        std::vector<float> hits;
        float health;  // of 20
        bool dead;
    };
    for (const Case& c : {Case{"paused", true, {5, 50}, 20, false}, Case{"two hits", false, {5, 6}, 9, false},
                          Case{"more than it has", false, {50}, 0, true},
                          Case{"a hit after its death", false, {20, 5}, 0, true}}) {
        SCOPED_TRACE(c.what);
        auto* boss = world().CreateObject("Boss").AddComponent<BossGameplay_Boss>();
        boss->Initialize(Manager());
        ASSERT_FLOAT_EQ(boss->_currentHealthPoints, 20);
        if (c.paused) boss->PauseBoss();
        for (float hit : c.hits) boss->OnHitReaction(nullptr, nullptr, hit);
        EXPECT_FLOAT_EQ(boss->_currentHealthPoints, c.health);
        EXPECT_EQ(boss->IsDead(), c.dead);
    }
}

}  // namespace
