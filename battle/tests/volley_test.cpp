// The group volley in a real level: shooting order, projectiles per archer and
// their waits, the turn passing when the last projectile ends or when nobody
// shoots, single-hero mode, extra targets, animation-driven throws and holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/objects/baloon.h"
#include "battle/objects/baloon_key.h"
#include "battle/objects/key_generator.h"
#include "battle/tests/battle_fixture.h"
#include "framework/camera/camera_follow.h"
#include "platform/tests/world_fixture.h"
#include "weapons/magic/magic_chest.h"

namespace {

using namespace battle_testing;
using Template::CameraFollow;
using Turn = Template::Managers::LevelManager::Turn;

using OrderTest = platform::testing::WorldTest;

// Checks who shoots, in which order and when the turn passes. The order tests build bare sides in
// an empty world and look at the archer list, the priority archer and the holds. The volley tests
// run in a started battle with three player archers, where listeners record the time and sender of
// each throw and count the ends of volleys. They fire a volley, step the world past the moment of
// interest and compare these records with the level's turn.
TEST_F(OrderTest, HighestPriorityThenLevelFirstAndEqualsInReverse) {
    struct Unit {
        const char* name;
        int priority;
        int level;
    };
    struct Case {
        std::vector<Unit> units;
        std::vector<const char*> order;
        const char* priorityMan;
    };
    // In the first case C leads by priority, D follows by level, and the equal A and B come out in
    // reverse as B, A. In the third, priority beats level: C has level 9 but comes last. When all
    // priorities are 0 there is no priority archer.
    const std::vector<Case> cases = {
        {{{"A", 0, 1}, {"B", 0, 1}, {"C", 1, 1}, {"D", 0, 2}}, {"C", "D", "B", "A"}, "C"},
        {{{"A", 0, 3}, {"B", 0, 3}, {"C", 0, 3}}, {"C", "B", "A"}, nullptr},
        {{{"A", 2, 1}, {"B", 2, 5}, {"C", 0, 9}}, {"B", "A", "C"}, "B"},
    };
    int n = 0;
    for (const Case& c : cases) {
        BastionMans& side = MakeSide<Player_Bastion>(world(), "Side " + std::to_string(n++));
        for (const Unit& u : c.units) {
            // The archers are placed under the side's base group before Init, which gathers and
            // sorts them.
            platform::GameObject& o = world().CreateObject(u.name, &side.BaseGroup()->transform());
            auto* data = o.AddComponent<ArrowmanData>();
            data->level = u.level;
            auto* man = o.AddComponent<Arrowman>();
            man->shootPriority = u.priority;
            man->floorRadius = 0;
        }
        side.Init();
        std::vector<std::string> got;
        for (const auto& m : side.Arrowmans) got.push_back(m->gameObject().name);
        EXPECT_EQ(got, std::vector<std::string>(c.order.begin(), c.order.end()));
        if (c.priorityMan)
            EXPECT_EQ(side.priorityMan->gameObject().name, c.priorityMan);
        else
            EXPECT_FALSE(side.priorityMan);
    }
}

TEST_F(OrderTest, AnArcherIsListedOnceAndLeavesForGood) {
    BastionMans& side = MakeSide<Player_Bastion>(world(), "Side");
    Arrowman& man = MakeUnit(world(), &side);
    side.AddMan(&man);
    side.AddMan(&man);
    EXPECT_EQ(side.Arrowmans.size(), 1u);
    // One removal is enough even after the repeated AddMan calls, because the list holds no
    // duplicates.
    side.RemoveMan(&man);
    EXPECT_TRUE(side.Arrowmans.empty());
}

TEST_F(OrderTest, HoldsAreCountedByOwner) {
    BastionMans& side = MakeSide<Player_Bastion>(world(), "Side");
    Bastion& bastion = *side.GetBastion();
    // Only the addresses of these variables matter; they serve as three distinct owners.
    int a = 0, b = 0, c = 0;
    const std::vector<std::vector<int>> orders = {{0, 1, 2}, {2, 1, 0}, {1, 0, 2}, {0, 2, 1}};
    for (const auto& order : orders) {
        const void* owners[] = {&a, &b, &c};
        for (const void* o : owners) bastion.Hold(o);
        bastion.Hold(&a);  // a second hold by one owner counts once
        for (std::size_t i = 0; i < order.size(); ++i) {
            EXPECT_TRUE(bastion.Locker());
            bastion.Release(owners[order[i]]);
            bastion.Release(owners[order[i]]);  // releasing twice changes nothing
            // With three owners the lock stays on after the first and second have released and
            // opens with the third, whatever the order of release.
            EXPECT_EQ(bastion.Locker(), i + 1 < order.size());
        }
    }
    // A release without a hold must not upset the count: the bastion stays unlocked.
    bastion.Release(&a);
    EXPECT_FALSE(bastion.Locker());
}

// Records the player's throws in a running battle. The saved board is written before StartBattle
// so that the level is built from it, and the listeners are added afterwards, when the side
// exists. Tests that reuse the records for a second phase clear them first.
class VolleyTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // Three archers on the board.
        saves().SetPref(Prefs::Saves,
                        R"({"units":[{"pos":{"x":0,"y":0},"level":1,"nation":0},{"pos":{"x":1,"y":0},"level":1,"nation":0},)"
                        R"({"pos":{"x":2,"y":0},"level":1,"nation":0}],"storage":[],"openedNationUnits":[0],)"
                        R"("openNationTutor":[0],"isStorageTutorialComplete":false})");
        StartBattle();
        PlayerMans().OnThrowBullet.Add([this](Arrow* a, int) {
            throws.push_back(world().time().time);
            senders.emplace_back(a->Sender());
        });
        PlayerMans().OnShootEnd.Add([this] { ++shootEnds; });
    }
    void Fire() { PlayerMans().AllThrowArrowsStart({14, 12}, &EnemyMans(), CurrentMissData{}); }
    // Enemies that never die, so volleys do not end the level.
    void Immortal(BastionMans& side) {
        for (auto& m : side.Arrowmans) m->GetData()->godMode = true;
    }
    std::vector<float> throws;
    std::vector<platform::Ref<Arrowman>> senders;
    int shootEnds = 0;
};

TEST_F(VolleyTest, ProjectilesPerArcherWithTheirCooldownWaits) {
    Immortal(EnemyMans());
    // The expected gap between two throws of one archer is the bullet's cooldown plus a fixed
    // 0.025 s.
    const float wait = Keldrath_Game::SelectedBullet::Instance->GetCooldown(0, 0) + 0.025f;
    for (int count : {1, -2, 3, 0}) {
        throws.clear();
        PlayerMans().isNextTurn = false;
        auto& mans = PlayerMans().Arrowmans;
        // The other archers get a count of 0, so all recorded throws come from the first one and
        // the gaps between them are its own waits.
        for (std::size_t i = 0; i < mans.size(); ++i) mans[i]->GetData()->arrowsCount = i == 0 ? count : 0;
        Fire();
        world().StepSeconds(2);
        // A count of 0 throws nothing, and a negative one still throws once: -2 gives max(1, -2) =
        // 1. The later check of the gaps allows a frame and a half at 60 frames a second, since
        // throws can only fall on frames.
        const std::size_t expected = count == 0 ? 0 : static_cast<std::size_t>(std::max(1, count));
        ASSERT_EQ(throws.size(), expected) << "count " << count;
        for (std::size_t i = 1; i < throws.size(); ++i)
            EXPECT_NEAR(throws[i] - throws[i - 1], wait, 1.5f / 60) << "count " << count;
        // The next volley waits until the arrows of this one have ended, so that no pass begins
        // with projectiles of the former still listed.
        ASSERT_TRUE(Run([&] { return PlayerMans().throwedArrows.empty(); }));
    }
}

TEST_F(VolleyTest, TheTurnPassesOnceWhenTheLastProjectileEnds) {
    Immortal(EnemyMans());
    auto& level = *GameManager::CurrentLevel.get();
    Keldrath_Game::Gameplay::Bastion::Of(level.Enemy())->Hold(this);  // the enemy does not answer here
    int turns = 0;
    level.OnChangeTurn.Add([&] { ++turns; });
    Fire();
    // The first arrows leave within the call to Fire, yet the turn stays with the player while
    // they are in flight.
    EXPECT_FALSE(PlayerMans().throwedArrows.empty());
    EXPECT_EQ(level.turn, Turn::Player);
    ASSERT_TRUE(Run([&] { return shootEnds > 0; }));
    EXPECT_TRUE(PlayerMans().throwedArrows.empty());
    EXPECT_EQ(level.turn, Turn::Enemy);
    // The further seconds would reveal a second end or a second change of turn.
    world().StepSeconds(3);
    EXPECT_EQ(shootEnds, 1);
    EXPECT_EQ(turns, 1);
    // Every projectile rests (stuck or gone), none is still in the air.
    for (auto& s : senders) EXPECT_TRUE(s);
}

// Nobody can shoot: the turn passes after 1 s with the volley's end told once,
// and the camera is given back 1 s later.
TEST_F(VolleyTest, NobodyShootingStillEndsTheVolleyAndPassesTheTurn) {
    auto& level = *GameManager::CurrentLevel.get();
    Keldrath_Game::Gameplay::Bastion::Of(level.Enemy())->Hold(this);  // the enemy does not answer here
    // Frozen archers cannot shoot, so no projectile exists whose end could pass the turn; the
    // delay has to do it.
    for (auto& m : PlayerMans().Arrowmans) m->AddEffect(Arrowman::Effects::Freezed);
    Fire();
    // The checks at 0.9 s and 1.1 s bracket the one-second delay.
    world().StepSeconds(0.9f);
    EXPECT_EQ(shootEnds, 0);
    EXPECT_EQ(level.turn, Turn::Player);
    world().StepSeconds(0.2f);
    EXPECT_EQ(shootEnds, 1);
    EXPECT_EQ(level.turn, Turn::Enemy);
    // The camera is moved to another mode by hand so that its return to the player can be seen.
    // The next step ends 2.1 s after the volley began, just past the moment it is given back.
    CameraFollow::Instance->SetMode(CameraFollow::CameraMode::EnemyArrow, true);
    world().StepSeconds(1.0f);
    EXPECT_EQ(CameraFollow::Instance->GetMode(), CameraFollow::CameraMode::Player);
    world().StepSeconds(2);
    EXPECT_EQ(shootEnds, 1);
    EXPECT_TRUE(throws.empty());
}

TEST_F(VolleyTest, ThePlayersVolleyAlsoAimsAtTheKeyAndTheChests) {
    platform::GameObject& chestObject = world().CreateObject("Chest", &EnemyMans().transform());
    auto* chest = chestObject.AddComponent<MagicChestLib::MagicChest>();
    // The chest and the key each carry an Arrowman, since the target list holds archers.
    auto* chestMan = chestObject.AddComponent<Arrowman>();
    auto* chests = world().CreateObject("Chests").AddComponent<Keldrath_Game::MagicChestManager>();
    chests->magicChests.emplace_back(chest);
    platform::GameObject& key = world().CreateObject("Key");
    auto* keyMan = key.AddComponent<Arrowman>();
    world().CreateObject("Keys").AddComponent<Keldrath_Game::KeyGenerator>()->keyObject = &key;
    std::vector<platform::Ref<Arrowman>> targets;
    // When there are extra targets the function fills the list and returns null instead of a
    // nearest archer. The key comes first and the chest after it.
    EXPECT_EQ(PlayerMans().CalculateMostNearMan(targets), nullptr);
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_EQ(targets[0].get(), keyMan);
    EXPECT_EQ(targets[1].get(), chestMan);
    // The enemy's side never aims at them; it names its nearest shooter.
    std::vector<platform::Ref<Arrowman>> enemyTargets;
    EXPECT_NE(EnemyMans().CalculateMostNearMan(enemyTargets), nullptr);
    EXPECT_TRUE(enemyTargets.empty());
}

TEST_F(VolleyTest, SingleHeroModeAimsEveryProjectileAtTheHeroAndKeepsIt) {
    auto& player = PlayerMans().Arrowmans;
    while (player.size() > 1) player.pop_back();
    Arrowman* hero = player.front().get();
    // The hero must outlive the volley, because the test reads the targets 2 s later.
    hero->GetData()->godMode = true;
    EnemyMans().ChangeShootOptionsForSingleHero();
    EXPECT_TRUE(EnemyMans().killLastHero);
    EnemyMans().AllThrowArrowsStart({-14, 12}, &PlayerMans(), CurrentMissData{});
    world().StepSeconds(2);
    // LastMans gives the targets kept from the last volley; it can be null, so it is checked
    // before use.
    const auto* targets = EnemyMans().LastMans();
    ASSERT_TRUE(targets);
    ASSERT_EQ(targets->size(), 1u);
    EXPECT_EQ(targets->front().get(), hero);
}

// An animation-driven throw names its archer; after a death the others'
// places in the list move, and the right archer must still throw.
TEST_F(VolleyTest, AnimationThrowAfterADeathIsThrownByItsOwnArcher) {
    Immortal(EnemyMans());
    auto& mans = PlayerMans().Arrowmans;
    ASSERT_GE(mans.size(), 3u);
    // Archers with shootByEvent leave the throw to their animation, which the test stands in for
    // by calling ThrowCustom.
    for (auto& m : mans) m->shootByEvent = true;
    Fire();  // sets the volley's snapshot
    world().StepSeconds(0.5f);
    // Both references are taken before the death because the list closes up behind the fallen
    // archer: the third moves from index 2 to index 1. An index remembered from the volley would
    // then name the wrong archer or none.
    platform::Ref<Arrowman> first = mans[0];
    platform::Ref<Arrowman> third = mans[2];
    first->Death({0, -1});
    ASSERT_EQ(mans.size(), 2u);
    // Clearing the senders leaves only throws made after the death to be checked.
    senders.clear();
    PlayerMans().ThrowCustom(third.get(), &EnemyMans());
    world().StepSeconds(1);
    ASSERT_FALSE(senders.empty());
    for (auto& s : senders) EXPECT_EQ(s.get(), third.get());
}

TEST_F(VolleyTest, NoVolleyOnceTheLevelHasEnded) {
    // The stage changes before Fire, so the volley must be refused at its start: neither the start
    // event nor a throw may follow.
    GameManager::Instance->GameStateChange(Stage::EndWait);
    int starts = 0;
    PlayerMans().OnShootStart.Add([&] { ++starts; });
    Fire();
    world().StepSeconds(2);
    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(throws.empty());
}

}  // namespace
