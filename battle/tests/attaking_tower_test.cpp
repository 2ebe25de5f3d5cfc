// The laser tower on the player's bastion: which volleys zap, whom it aims
// at, the bomb or the laser killing, and its hold on the enemy.
#include <vector>

#include "battle/objects/attaking_tower.h"
#include "battle/tests/battle_fixture.h"
#include "battle/tests/test_bomb.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"

namespace {

using namespace battle_testing;
using Keldrath_Game::Tower::AttakingTower;

// Reads a zap from the outside, as the enemy bastion being held in this tower's name. A test
// builds a tower, announces a volley with Add, lets a frame pass and closes the volley with
// SetEnd. `bomb_` points at the bomb of the last tower built with one, so it is of use only while
// that tower lives.
class AttakingTowerTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        StartBattle();
        // The cast gives null for any other kind of bastion; the assert then fails the test before
        // its body runs.
        enemy_ = dynamic_cast<Enemy_Bastion*>(Bastion::Of(GameManager::CurrentLevel->Enemy()));
        ASSERT_NE(enemy_, nullptr);
    }
    // Built inactive so its creation step sees its authored parts.
    AttakingTower& Tower(bool withBomb) {
        platform::GameObject& o = world().CreateObject("Tower", &Bastion::PlayerSide()->transform());
        o.SetActive(false);
        o.transform().SetLocalPosition({0, 30, 0});
        auto* tower = o.AddComponent<AttakingTower>();
        tower->laser = &world().CreateObject("Laser", &o.transform());
        // Created without a parent, unlike the laser and the bomb, so moving the tower does not
        // move the hit point.
        tower->hit = &world().CreateObject("Hit").transform();
        if (withBomb) {
            bomb_ = world().CreateObject("Bomb", &o.transform()).AddComponent<TestBomb>();
            tower->bomb = bomb_;
        }
        // An uneven value, so the bomb test can recognise it when the blast hands it on.
        tower->force = {3, 4, 0};
        o.SetActive(true);
        return *tower;
    }
    bool Zapping(const AttakingTower& t) const { return enemy_->IsHeldBy(&t); }
    Enemy_Bastion* enemy_ = nullptr;
    TestBomb* bomb_ = nullptr;
};

// The rhythm is every fourth volley, counted from the first zap. Without StartShoot that is volley
// 1, then 5 and 9. With StartShoot the opening zap stands at 0, so 4 and 8 follow.
TEST_F(AttakingTowerTest, ZapsAtTheFirstVolleyThenEveryFourth) {
    struct Case {
        bool startShoot;
        std::vector<int> zaps;  // volleys (from 1) that zap
    };
    // Volley ends outside the fight kill nobody, so every zap has a target.
    auto end = [](AttakingTower& t) {
        GameManager::GameStage = Stage::EndWait;
        t.SetEnd();
        GameManager::GameStage = Stage::Game;
    };
    for (const Case& c : {Case{false, {1, 5, 9}}, Case{true, {4, 8}}}) {
        SCOPED_TRACE(c.startShoot);
        AttakingTower& tower = Tower(false);
        if (c.startShoot) {
            tower.StartShoot();
            EXPECT_TRUE(Zapping(tower)) << "at once";
            end(tower);
            // A second call on the same tower must not zap again.
            tower.StartShoot();
            EXPECT_FALSE(Zapping(tower)) << "once per tower";
        }
        std::vector<int> zaps;
        for (int v = 1; v <= 10; ++v) {
            tower.Add();
            // The zap announced by Add is read after a frame, whereas the one from StartShoot is
            // expected at once.
            world().Step(flow_testing::kFrame);
            if (Zapping(tower)) zaps.push_back(v);
            end(tower);
            EXPECT_FALSE(Zapping(tower));
        }
        EXPECT_EQ(zaps, c.zaps);
        world().Destroy(tower.gameObject());
        // The frame lets the removal take effect before the next case builds its own tower.
        world().Step(flow_testing::kFrame);
    }
}

TEST_F(AttakingTowerTest, AimsAtTheFirstOfTheWeakest) {
    auto& units = EnemyMans().Arrowmans;
    // The row's far two: the laser's line to either passes no other archer.
    while (units.size() > 2) units.back()->Death();
    ASSERT_EQ(units.size(), 2u);
    for (auto& u : units) u->GetData()->health = 5;
    // Healths are now 9 and 5, so the second archer is the weakest and a tower that simply took
    // the first would fail.
    units[0]->GetData()->health = 9;
    AttakingTower& tower = Tower(false);
    tower.Add();
    world().Step(flow_testing::kFrame);
    EXPECT_TRUE(tower.laser->activeSelf());
    // The beam aims one unit above the archer's own position.
    const platform::Vector3 aim = units[1]->transform().position() + platform::Vector3::Up();
    EXPECT_LT(platform::Vector3::Distance(tower.hit->position(), aim), 1e-4f);
    // Killed by the laser: nobody else.
    tower.SetEnd();
    EXPECT_TRUE(units[1]->IsDead());
    for (std::size_t i = 0; i < units.size(); ++i)
        if (i != 1) { EXPECT_FALSE(units[i]->IsDead()) << i; }
    world().StepSeconds(0.6f);
    EXPECT_FALSE(tower.laser->activeSelf()) << "off half a second after the volley end";
}

// In the first case the beam is on its target and must still spare him, because the bomb reports a
// kill. In the other two the bomb reports none, so the beam decides: on target it kills, turned
// away it does not.
TEST_F(AttakingTowerTest, TheLaserKillsOnlyWhenTheBombKilledNobody) {
    struct Case {
        const char* name;
        int bombKills;
        bool turnAway;  // the beam points at nothing
        bool targetDies;
    };
    const Case cases[] = {
        {"bomb kill, no ray", 1, false, false},
        {"ray kill", 0, false, true},
        {"ray miss", 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, so that a death during the case does not change the list being searched.
        const auto units = EnemyMans().Arrowmans;
        ASSERT_FALSE(units.empty());
        AttakingTower& tower = Tower(true);
        bomb_->kills = c.bombKills;
        // Taken before the volley, as the blast is expected one unit lower: a bomb at height 12
        // must go off at 11.
        const platform::Vector3 bombAt = bomb_->transform().position();
        tower.Add();
        world().Step(flow_testing::kFrame);
        Arrowman* target = nullptr;
        // The target is found through the hit point, so the test need not know which archer the
        // tower prefers.
        for (const auto& u : units)
            if (platform::Vector3::Distance(u->transform().position() + platform::Vector3::Up(), tower.hit->position()) < 1e-4f)
                target = u.get();
        ASSERT_NE(target, nullptr);
        // Turned after the frame in which the tower aimed, and with no further frame before SetEnd
        // that could aim it again.
        if (c.turnAway) tower.laser->transform().LookAt(tower.laser->transform().position() + platform::Vector3::Up());
        tower.SetEnd();
        // The bomb goes off once in every case, even when it kills nobody.
        EXPECT_EQ(bomb_->explosions, 1);
        EXPECT_EQ(bomb_->lastForce, (platform::Vector3{3, 4, 0}));
        EXPECT_LT(platform::Vector3::Distance(bomb_->lastPosition, bombAt - platform::Vector3::Up()), 1e-4f)
            << "the bomb point moves down a unit";
        EXPECT_EQ(target->IsDead(), c.targetDies);
        EXPECT_FALSE(Zapping(tower));
        world().Destroy(tower.gameObject());
        world().Step(flow_testing::kFrame);
    }
}

TEST_F(AttakingTowerTest, AVolleyEndOutsideTheFightLetsTheEnemyGo) {
    AttakingTower& tower = Tower(true);
    tower.Add();
    world().Step(flow_testing::kFrame);
    ASSERT_TRUE(enemy_->Locker());
    GameManager::GameStage = Stage::EndWait;
    // Outside the fight SetEnd skips the blast but must still release the enemy, or it would stay
    // locked.
    tower.SetEnd();
    EXPECT_EQ(bomb_->explosions, 0) << "no blast outside the fight";
    EXPECT_FALSE(enemy_->Locker()) << "the enemy may aim and fire again";
    GameManager::GameStage = Stage::Game;

    // A tower taken away mid-zap lets go too.
    tower.Add();
    tower.Add();
    tower.Add();
    tower.Add();
    // With the Add at the top of the test these four make five, and the fifth volley is the next
    // one that zaps.
    world().Step(flow_testing::kFrame);
    ASSERT_TRUE(enemy_->Locker());
    // No SetEnd comes this time: the release has to come from the tower's removal alone.
    world().Destroy(tower.gameObject());
    world().Step(flow_testing::kFrame);
    EXPECT_FALSE(enemy_->Locker());
}

}  // namespace
