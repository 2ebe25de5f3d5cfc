// The poison skull: where it rises, the poison at each enemy volley start,
// its kills, its end, and one skull at a time.
#include <gtest/gtest.h>

#include "battle/ragdoll/ragdoll_helper.h"
#include "platform/animation/animation.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "weapons/effects/weapon_skull.h"
#include "battle/units/colors_data.h"
#include "weapons/tests/army_fixture.h"

namespace {

using namespace army_testing;
using Keldrath_Game::SuperWeapons::WeaponSkull;
using Effects = Arrowman::Effects;

// Follows the poison skull from its cast to its end on a small enemy army. Fire creates and places
// the skull, Active poisons the archers, and each raise of OnShootStart then stands for one enemy
// volley, which hurts the poisoned and counts towards the skull's end. Most tests drive these
// steps by hand to read the state between them; the last two let the clip and a real enemy turn do
// it. Looks are compared as material pointers, health as plain numbers.
class SkullTest : public ArmyTest {
protected:
    // The skull as its clip plays it: created, then the poison cast.
    WeaponSkull& Cast() {
        // The archers are poisoned by the time this returns, with no frame stepped in between, so
        // a test may raise a volley straight away.
        WeaponSkull& skull = Fire<WeaponSkull>("PoisonSkullEffect");
        skull.Active();
        return skull;
    }
    // Raises the event alone: the listeners run at once, no arrow flies and the turn stays, so the
    // harm can be read on the next line.
    void Volley() { EnemyMans().OnShootStart.Raise(); }
    bool Poisoned(Arrowman& man) { return man.HaveEffect(Effects::Poisoned); }
    // What the unit's first renderer shows now. Compare it by pointer: a tint works on a copy,
    // which differs from the unit's own material even where the colours agree. The unit needs
    // colour data with at least one renderer.
    platform::Material* Look(Arrowman& man) {
        auto* r = man.colorsData->rendererData.front().renderer.get();
        return r->sharedMaterials().front().get();
    }
};

TEST_F(SkullTest, TheSkullRisesBesideTheNearestArcherBelowTheLowest) {
    KeepEnemies(2);
    EnemyMans().Arrowmans[1]->transform().SetPosition(EnemyMans().Arrowmans[1]->transform().position() +
                                                      platform::Vector3{0, -2, 0});
    const float lowest = EnemyMans().Arrowmans[1]->transform().position().y;
    // The search gets a copy of the list, so the army's own order is untouched whatever the search
    // does with it.
    std::vector<platform::Ref<Arrowman>> list = EnemyMans().Arrowmans;
    const float nearX = EnemyMans().CalculateMostNearMan(list)->position().x;
    WeaponSkull& skull = Fire<WeaponSkull>("PoisonSkullEffect");
    // The two coordinates come from two different searches: with the nearest archer at x 40 and
    // the lowest at y -1, the skull stands at (25, -6).
    EXPECT_FLOAT_EQ(skull.transform().position().x, nearX - 15);
    EXPECT_FLOAT_EQ(skull.transform().position().y, lowest - 5);
    // One particle system for each archer standing when the skull is fired.
    EXPECT_EQ(skull.pool.size(), 2u);
    // Without archers it stands at height 3 at x 0.
    KeepEnemies(0);
    WeaponSkull& bare = Fire<WeaponSkull>("PoisonSkullEffect");
    EXPECT_EQ(bare.transform().position(), (platform::Vector3{0, 3, 0}));
    EXPECT_TRUE(bare.pool.empty());
}

TEST_F(SkullTest, PoisonHurtsAtEachVolleyAndKillsWithoutAPush) {
    KeepEnemies(2);
    auto& enemies = EnemyMans().Arrowmans;
    // A volley takes 1 from each poisoned archer, so 2 leaves one reading alive, at 1, before the
    // second volley kills.
    for (auto& m : enemies) m->GetData()->health = 2;
    // Held apart from the list, because a dead archer leaves it and enemies[0] would then be
    // another one or none.
    platform::Ref<Arrowman> first = enemies[0];
    WeaponSkull& skull = Cast();
    EXPECT_TRUE(Demo());
    EXPECT_TRUE(Poisoned(*first));
    Volley();
    EXPECT_FLOAT_EQ(first->Health(), 1);
    EXPECT_TRUE(skull.pool[0]->isPlaying());
    // No frame runs between this reading and the one after the death, so a difference could come
    // only from a push given by the kill itself.
    const platform::Vector3 body = first->GetRagdollHelper()->parts.front().Rigidbody()->velocity();
    Volley();
    EXPECT_TRUE(first->IsDead());
    // Zero death force: it collapses where it stood.
    EXPECT_EQ(first->GetRagdollHelper()->parts.front().Rigidbody()->velocity(), body);
}

TEST_F(SkullTest, TheLastVolleyLiftsThePoisonFromThePoisonedOnly) {
    struct Case {
        int turns;
        int volleys;  // until the poison is lifted
    };
    // With 3 turns two volleys leave the poison on and the third lifts it. A count of 0 works like
    // 1: the first volley still strikes and ends it.
    for (const Case c : {Case{3, 3}, Case{1, 1}, Case{0, 1}}) {
        SCOPED_TRACE(c.turns);
        TearDown();
        SetUp();
        KeepEnemies(3);
        auto& enemies = EnemyMans().Arrowmans;
        for (auto& m : enemies) m->GetData()->health = 50;
        // The second archer resists the poison and below wears a material that is not its authored
        // one. If the skull gave back every archer's look at its end, this one would be
        // overwritten and the pointer check would fail.
        enemies[1]->resist.push_back(Effects::Poisoned);
        const auto own = enemies[0]->colorsData->rendererData.front().materials.front();
        // A look of its own, set apart from the poison.
        auto resisted = std::make_shared<platform::Material>("Standard", "Resisted");
        enemies[1]->colorsData->rendererData.front().renderer->SetSharedMaterial(resisted);
        const std::size_t listeners = EnemyMans().OnShootStart.Count();
        platform::Ref<WeaponSkull> skull(&Fire<WeaponSkull>("PoisonSkullEffect"));
        skull->turns = c.turns;
        skull->Active();
        world().StepSeconds(1.1f);
        EXPECT_NE(Look(*enemies[0]), own.get());
        // Joins after the poison was cast, so it is not among the poisoned and keeps its 50
        // through the volleys.
        Arrowman& late = MakeUnit(world(), &EnemyMans(), 50);
        // Runs one volley fewer than the case names: two for 3, none for 1. The volley after the
        // check is the one that lifts the poison.
        for (int v = 1; v < c.volleys; ++v) Volley();
        EXPECT_TRUE(Poisoned(*enemies[0]));
        Volley();
        EXPECT_FALSE(Poisoned(*enemies[0]));
        EXPECT_EQ(Look(*enemies[0]), own.get());
        EXPECT_EQ(Look(*enemies[1]), resisted.get());
        EXPECT_FLOAT_EQ(enemies[1]->Health(), 50);
        EXPECT_FLOAT_EQ(late.Health(), 50);
        // The skull is gone one frame after its last volley, and its listener with it, so the
        // further volley below costs nobody health.
        world().Step(flow_testing::kFrame);
        EXPECT_FALSE(skull);
        EXPECT_EQ(EnemyMans().OnShootStart.Count(), listeners);
        const float left = enemies[0]->Health();
        Volley();
        EXPECT_FLOAT_EQ(enemies[0]->Health(), left);
    }
}

// A poison lifted at the first volley, while the tint still runs: the unit's
// own look comes back and stays as it was (the tint's copy is dropped, not
// written after it is gone).
TEST_F(SkullTest, ALookGivenBackDuringTheTintStaysAsItWas) {
    KeepEnemies(1);
    Arrowman& man = *EnemyMans().Arrowmans[0];
    man.GetData()->health = 50;
    const auto own = man.colorsData->rendererData.front().materials.front();
    // A copy of the colour, since own points at the shared material: a tint written into it would
    // change own->color() as well and could not be seen afterwards.
    const platform::Color ownColor = own->color();
    platform::Ref<WeaponSkull> skull(&Fire<WeaponSkull>("PoisonSkullEffect"));
    skull->turns = 1;
    skull->Active();
    // Short enough to be inside the tint. The second stepped after the volley covers the time the
    // tint would still have run.
    world().StepSeconds(0.3f);
    Volley();
    EXPECT_EQ(Look(man), own.get());
    world().StepSeconds(1.0f);
    EXPECT_EQ(Look(man), own.get());
    EXPECT_EQ(own->color(), ownColor);
}

TEST_F(SkullTest, ASecondSkullReplacesTheFirstAndCountsItsPoisoned) {
    KeepEnemies(2);
    for (auto& m : EnemyMans().Arrowmans) m->GetData()->health = 50;
    const std::size_t listeners = EnemyMans().OnShootStart.Count();
    platform::Ref<WeaponSkull> first(&Cast());
    // The template asked before a cast is no new skull.
    ASSERT_NE(world().templates().Find("PoisonSkullEffect")->GetComponent<WeaponSkull>(), nullptr);
    EXPECT_EQ(WeaponSkull::Instance.get(), first.get());
    // Fired but not yet active. Firing is enough to make the first skull go in the next frame and
    // to take over Instance.
    platform::Ref<WeaponSkull> second(&Fire<WeaponSkull>("PoisonSkullEffect"));
    world().Step(flow_testing::kFrame);
    EXPECT_FALSE(first);
    EXPECT_EQ(WeaponSkull::Instance.get(), second.get());
    second->Active();
    // One more than before either skull: the first one's listener has left and the second has
    // joined once.
    EXPECT_EQ(EnemyMans().OnShootStart.Count(), listeners + 1);
    Volley();
    // 50 less 1, not less 2: archers poisoned by both skulls are hurt once a volley.
    for (auto& m : EnemyMans().Arrowmans) EXPECT_FLOAT_EQ(m->Health(), 49);
    // Destroyed with volleys still to come, so the listener must leave with the object and not
    // only at the last volley.
    world().Destroy(second->gameObject());
    world().Step(flow_testing::kFrame);
    EXPECT_EQ(EnemyMans().OnShootStart.Count(), listeners);
}

TEST_F(SkullTest, TheClipCastsThePoisonAndSinksTheSkull) {
    platform::Ref<WeaponSkull> skull(&Fire<WeaponSkull>("PoisonSkullEffect"));
    ASSERT_NE(skull->GetComponent<platform::Animation>(), nullptr);
    // Active is not called here. The clip itself has to reach the cast, and later end the demo and
    // let the player go.
    ASSERT_TRUE(Run([&] { return Poisoned(*EnemyMans().Arrowmans.front()); }, 3));
    EXPECT_TRUE(Demo());
    ASSERT_TRUE(Run([&] { return !Demo(); }, 4));
    EXPECT_FALSE(Bastion::PlayerSide()->Locker());
    world().StepSeconds(1.1f);
    // The skull shrinks to almost nothing but stays alive, since it still has volleys to count.
    ASSERT_TRUE(skull);
    EXPECT_LT(skull->transform().localScale().x, 0.01f);
}

TEST_F(SkullTest, AVolleyWhoseArchersThePoisonKillsStillEnds) {
    KeepEnemies(2);
    auto& enemies = EnemyMans().Arrowmans;
    // The first archer dies of the first harm; the second outlives the test and leaves the army
    // one to go on with.
    enemies[0]->GetData()->health = 1;
    enemies[1]->GetData()->health = 50;
    Cast().Desactive();
    // The enemy's turn: its volley starts, one archer dies of it, the turn
    // still comes back to the player.
    GameManager::CurrentLevel->ManualNextTurn();
    // One of the shooters dies just as the volley starts. If the volley's end waited for that
    // archer's shot, the turn would not come back and the time limit would fail the test.
    ASSERT_TRUE(Run([&] { return GameManager::CurrentLevel->turn == LevelManager::Turn::Player; }, 30));
    EXPECT_EQ(Living(EnemyMans()), 1);
}

}  // namespace
