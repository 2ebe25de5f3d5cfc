// The revive weapon: the player's fallen archers come back, strongest first,
// in place when the body lies where it stood, else as a new copy on its cell.
#include <gtest/gtest.h>

#include <vector>

#include "battle/ragdoll/ragdoll_helper.h"
#include "battle/units/hero_config.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system.h"
#include "weapons/effects/reviver.h"
#include "weapons/tests/army_fixture.h"

namespace {

using namespace army_testing;
using Keldrath_Game::HeroConfig;
using Keldrath_Game::SuperWeapons::ReviveDataCollector;
using Keldrath_Game::SuperWeapons::Reviver;

// Kills recorded archers of the player, fires the revive weapon and checks who stands again. The
// collector's snapshot ties it together: it records the units while they live, GetDead() puts the
// fallen ones in order, and the weapon works through that order. Units made after a snapshot are
// unknown to it until TakeSnapshot() runs again. The results of firing are checked after a frame
// has been stepped.
class ReviveTest : public ArmyTest {
protected:
    ReviveDataCollector& Collector() {
        // An ASSERT cannot be used in a function that returns a value, so a null instance is
        // reported here but does not stop the call.
        EXPECT_NE(ReviveDataCollector::Instance.get(), nullptr);
        return *ReviveDataCollector::Instance;
    }
    // Bare archers of the given levels on the player's side, recorded anew.
    std::vector<Arrowman*> Army(std::initializer_list<int> levels) {
        std::vector<Arrowman*> out;
        for (int level : levels) {
            Arrowman& man = MakeUnit(world(), &PlayerMans(), 3, "Archer " + std::to_string(level));
            man.GetData()->level = level;
            out.push_back(&man);
        }
        // Taken after the levels are set, because each record keeps a level of its own. The new
        // archers end up last in the record, so with two of them the first is at units.size() - 2.
        Collector().TakeSnapshot();
        return out;
    }
};

TEST_F(ReviveTest, TheSnapshotIsTakenWhenThePlayersArmyIsFound) {
    ASSERT_NE(ReviveDataCollector::Instance.get(), nullptr);
    // No test code has called TakeSnapshot() at this point; the start of the battle has to do it.
    EXPECT_EQ(Collector().units.size(), PlayerMans().Arrowmans.size());
    EXPECT_EQ(Collector().units.front().man.get(), PlayerMans().Arrowmans.front().get());
}

TEST_F(ReviveTest, TheHighestLevelsComeBackFirstTheLaterRecordedAheadOfItsEqual) {
    std::vector<Arrowman*> army = Army({3, 7, 7, 1, 5});
    for (Arrowman* man : army) man->Death();
    std::vector<ReviveDataCollector::Unit*> dead = Collector().GetDead();
    ASSERT_EQ(dead.size(), 5u);
    // Levels 3, 7, 7, 1, 5 give the order of indices 2, 1, 4, 0, 3: of the two sevens the one
    // recorded later goes first.
    EXPECT_EQ(dead[0]->man.get(), army[2]);
    EXPECT_EQ(dead[1]->man.get(), army[1]);
    EXPECT_EQ(dead[2]->man.get(), army[4]);
    EXPECT_EQ(dead[4]->man.get(), army[3]);

    Fire<Reviver>("ReviveEffect");
    world().Step(flow_testing::kFrame);
    // One firing brings back three: the two sevens and the five. The archers of level 3 and level
    // 1 stay down.
    const bool expected[] = {true, false, false, true, false};
    for (std::size_t i = 0; i < army.size(); ++i) EXPECT_EQ(army[i]->IsDead(), expected[i]) << i;
}

TEST_F(ReviveTest, ABodyFarFromItsSpotIsReplacedOnItsCell) {
    struct Case {
        float away;
        bool inPlace;
    };
    // The two distances lie on either side of the limit up to which a body is revived where it
    // lies.
    for (const Case c : {Case{2.4f, true}, Case{2.6f, false}}) {
        SCOPED_TRACE(c.away);
        // Gives each case a fresh battle within one test. The pointers below must be fetched
        // afterwards, as those of the former battle are no longer valid.
        TearDown();
        SetUp();
        Arrowman* man = PlayerMans().Arrowmans.front().get();
        ReviveDataCollector::Unit& unit = Collector().units.front();
        const std::size_t before = PlayerMans().Arrowmans.size();
        // Death comes first because the distance is measured from where the torso lies; the
        // recorded spot is then shifted instead of the body.
        man->Death();
        // The recorded spot, `away` from where the torso lies now.
        unit.plevisPos = man->GetRagdollHelper()->parts.front().Rigidbody()->transform().position() +
                         platform::Vector3{c.away, 0, 0};
        Reviver& reviver = Fire<Reviver>("ReviveEffect");
        world().Step(flow_testing::kFrame);
        EXPECT_EQ(!man->IsDead(), c.inPlace);
        // The count was taken before the death, so either the same archer or the copy has to be
        // back in the list.
        EXPECT_EQ(PlayerMans().Arrowmans.size(), before);
        // The record follows the archer who came back: the old one when revived in place, the new
        // copy otherwise.
        Arrowman* back = unit.man.get();
        ASSERT_NE(back, nullptr);
        EXPECT_FALSE(back->IsDead());
        EXPECT_EQ(back == man, c.inPlace);
        EXPECT_TRUE(reviver.particles.front()->isPlaying());
        if (!c.inPlace) {
            EXPECT_EQ(back->GetData()->level, unit.level);
            EXPECT_EQ(back->transform().parent(), Bastion::PlayerSide()->persons.get());
            // A copy starts small and has grown to full size 0.6 s later.
            EXPECT_LT(back->transform().localScale().x, 0.5f);
            world().StepSeconds(0.6f);
            EXPECT_FLOAT_EQ(back->transform().localScale().x, 1);
        }
    }
}

TEST_F(ReviveTest, AHeroComesLastAndOnlyThroughTheBoard) {
    std::vector<Arrowman*> army = Army({1, 2, 3});
    Arrowman& hero = MakeUnit(world(), &PlayerMans(), 3, "Hero");
    hero.gameObject().AddComponent<HeroConfig>();
    // Army() took its snapshot before the hero existed, so a new one is needed to record him.
    Collector().TakeSnapshot();
    hero.Death();
    EXPECT_EQ(Collector().GetDead().size(), 1u);
    for (Arrowman* man : army) man->Death();
    ASSERT_EQ(Collector().GetDead().back()->man.get(), &hero);
    // The level of -1 sorts a hero behind every archer, even one of level 1. The three archers
    // therefore use up the three places of the first firing.
    EXPECT_EQ(Collector().GetDead().back()->level, -1);
    Fire<Reviver>("ReviveEffect");
    world().Step(flow_testing::kFrame);
    for (Arrowman* man : army) EXPECT_FALSE(man->IsDead());
    EXPECT_TRUE(hero.IsDead());
    // Alone on the ground: the board has no hero to spawn, so nobody comes.
    Fire<Reviver>("ReviveEffect");
    world().Step(flow_testing::kFrame);
    EXPECT_TRUE(hero.IsDead());
}

TEST_F(ReviveTest, CanSpawnOnlyWithARecordedArcherDown) {
    // The component on the template itself is asked, so the check works without firing the weapon.
    Reviver* prototype = world().templates().Find("ReviveEffect")->GetComponent<Reviver>();
    ASSERT_NE(prototype, nullptr);
    EXPECT_FALSE(prototype->CanSpawn());  // nobody down
    std::vector<Arrowman*> army = Army({2});
    army[0]->Death();
    EXPECT_TRUE(prototype->CanSpawn());
    world().Destroy(army[0]->gameObject());
    world().Step(flow_testing::kFrame);
    // The record of the dead archer is still there, but it points to no unit and must not count.
    EXPECT_FALSE(prototype->CanSpawn());  // its archer is gone
    const std::size_t listeners = PlayerMans().OnFindMans.Count();
    world().Destroy(Collector().gameObject());
    world().Step(flow_testing::kFrame);
    // The collector has to take its own listener off when it is destroyed.
    EXPECT_EQ(PlayerMans().OnFindMans.Count(), listeners - 1);
    PlayerMans().Arrowmans.front()->Death();
    EXPECT_FALSE(prototype->CanSpawn());  // no snapshot
}

TEST_F(ReviveTest, MissingPartsOrTemplatesReviveNobodyWithoutFailing) {
    // A unit far from its spot with no template of its level, and a slot
    // without its effect.
    std::vector<Arrowman*> army = Army({40, 2});
    Collector().units[Collector().units.size() - 2].plevisPos = {500, 0, 0};
    for (Arrowman* man : army) man->Death();
    Reviver& reviver = Fire<Reviver>("ReviveEffect");
    // Level 40 comes first and takes the one slot left; the archer of level 2 falls on a slot
    // without an effect and must still be revived.
    reviver.particles.resize(1);
    world().Step(flow_testing::kFrame);
    EXPECT_TRUE(army[0]->IsDead());
    // A replacement that could not be made leaves the record pointing at the dead archer.
    EXPECT_EQ(Collector().units[Collector().units.size() - 2].man.get(), army[0]);
    EXPECT_FALSE(army[1]->IsDead());
    // Nobody left to bring back: the notice shows and the effect goes.
    Collector().units.clear();
    Reviver& empty = Fire<Reviver>("ReviveEffect");
    // The weak handle tells whether the effect still exists; the plain reference must not be used
    // once the time below has passed.
    platform::Ref<platform::GameObject> effect(&empty.gameObject());
    world().Step(flow_testing::kFrame);
    EXPECT_TRUE(empty.canvas->activeSelf());
    world().StepSeconds(4.1f);
    EXPECT_FALSE(effect);
}

}  // namespace
