// The fight's explosion: damage by distance from the blast, lethality by the
// damage a hit really takes off, chests and buildings in reach, its sound.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/difficulty/dynamic_difficulty_manager.h"
#include "battle/objects/destroyable.h"
#include "battle/tests/battle_fixture.h"
#include "platform/animation/animator.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "weapons/bomb/bomb_explosion.h"
#include "weapons/bomb/bomb_ignore.h"
#include "weapons/magic/magic_chest.h"

namespace {

using namespace battle_testing;
using Keldrath_Game::Destroyable;
using Keldrath_Game::Bomb::BombExplosion;
using Keldrath_Game::Bomb::BombIgnore;

// Sets off explosions in a started battle and checks what they do to health, death counts, chests
// and buildings. Blast places a new explosion object with the same damage settings for both sides,
// and nothing happens until the test calls Explosion(), which leaves time to set the arrow, the
// percent or a listener first. AimPoint gives the spot that counts as distance zero for a unit, so
// a test can place a blast at an exact distance from it. Target resets the health of the enemies,
// which keeps cases in one loop independent.
class BombExplosionTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        StartBattle();
    }
    // Where the blast measures a unit from.
    static platform::Vector3 AimPoint(Arrowman& man) {
        // Starts at the unit's position and goes up by half the animator's world scale in y. A
        // unit without an animator is measured from its plain position.
        platform::Vector3 p = man.transform().position();
        if (platform::Animator* a = man.GetAnimator()) p.y += a->transform().lossyScale().y / 2;
        return p;
    }
    BombExplosion& Blast(platform::Vector3 at, float radius = 2, float maxDamage = 10) {
        platform::GameObject& o = world().CreateObject("Blast");
        o.transform().SetPosition(at);
        auto* blast = o.AddComponent<BombExplosion>();
        blast->damageOnEnemy.damageRadius = radius;
        blast->damageOnEnemy.maxDamage = maxDamage;
        // The copy has to come after radius and maximum are set, or the player's side would keep
        // the default values.
        blast->damageOnPlayer = blast->damageOnEnemy;
        return *blast;
    }
    // The enemy's first unit; every enemy made tough enough to show the damage.
    Arrowman& Target(float health = 100) {
        // The neighbours get the health too, since they may stand inside the radius and a death
        // among them would change DeadsHumansCount().
        for (auto& m : EnemyMans().Arrowmans) m->GetData()->health = health;
        return *EnemyMans().Arrowmans.front();
    }
};

TEST_F(BombExplosionTest, DamageIsStrongestAtTheCentreAndNothingAtTheEdge) {
    struct Case {
        float along;  // share of the radius away from the unit
        float radius;
        // Health expected to be lost. The cases follow 2 * maxDamage * (1 - distance / radius):
        // with a maximum of 10 and a radius of 2, a blast 1.5 away takes 20 * 0.25 = 5.
        float damage;
    };
    // The last case has radius 0 with the blast right on the aim point, where distance / radius
    // would be 0 / 0; the unit must keep its full 100.
    for (const Case c : {Case{0, 2, 20}, Case{0.5f, 2, 10}, Case{0.75f, 2, 5}, Case{1, 2, 0}, Case{1.2f, 2, 0},
                         Case{0, 0, 0}}) {
        SCOPED_TRACE(c.along);
        // Called anew in each round, so health starts at 100 again and damage from earlier cases
        // does not add up.
        Arrowman& man = Target();
        BombExplosion& blast = Blast(AimPoint(man) + platform::Vector3{0, 0, c.along * std::max(c.radius, 1.0f)}, c.radius);
        blast.Explosion();
        EXPECT_FLOAT_EQ(man.Health(), 100 - c.damage);
        EXPECT_EQ(blast.DeadsHumansCount(), 0);
        world().Destroy(&blast.gameObject());
    }
}

TEST_F(BombExplosionTest, UnitsInGodModeOrMarkedToIgnoreAreLeftAlone) {
    Arrowman& god = Target();
    god.GetData()->godMode = true;
    Blast(AimPoint(god)).Explosion();
    EXPECT_FLOAT_EQ(god.Health(), 100);
    // God mode goes off before the second blast, so that BombIgnore alone has to keep the health
    // at 100. Both blasts sit on the aim point, where an unprotected unit loses 20.
    god.GetData()->godMode = false;
    god.gameObject().AddComponent<BombIgnore>();
    Blast(AimPoint(god)).Explosion();
    EXPECT_FLOAT_EQ(god.Health(), 100);
}

TEST_F(BombExplosionTest, LethalByTheDamageThePlayersUnitsReallyTake) {
    // An enemy shot's blast hurts the player's side, where the difficulty scales the damage.
    struct Case {
        float factor;
        bool dies;
    };
    // The blast does 10 before scaling and the unit has 15. With 0.5 it loses 5 and keeps 10; with
    // 2 it would lose 20 and dies. Unscaled damage would not kill in either case, so the second
    // one shows that lethality is decided after scaling.
    for (const Case c : {Case{0.5f, false}, Case{2, true}}) {
        SCOPED_TRACE(c.factor);
        ::Gameplay::DynamicDifficultyManager::Instance->targetData.arrowDamageModify = c.factor;
        // Only the first unit is in play; its neighbours stand in god mode.
        for (auto& m : PlayerMans().Arrowmans) m->GetData()->godMode = true;
        Arrowman& man = *PlayerMans().Arrowmans.front();
        man.GetData()->godMode = false;
        man.GetData()->health = 15;
        // Counted before the blast because a killed unit leaves Arrowmans.
        const std::size_t before = PlayerMans().Arrowmans.size();
        platform::GameObject& shot = world().CreateObject("Shot");
        auto* arrow = shot.AddComponent<Arrow>();
        // The sender's side makes this an enemy shot, and the blast learns of it through
        // blast.arrow, which must be set before Explosion().
        arrow->sender = EnemyMans().Arrowmans.front();
        BombExplosion& blast = Blast(AimPoint(man) + platform::Vector3{0, 0, 1});  // 10 before scaling
        blast.arrow = arrow;
        int hits = 0;
        // Counts hits on this one unit. The event is expected for a kill but not for a wound: the
        // surviving case loses 5 health and still counts 0.
        blast.OnManHit.Add([&](Arrowman* hit) { hits += hit == &man; });
        blast.Explosion();
        EXPECT_EQ(man.IsDead(), c.dies);
        EXPECT_EQ(blast.DeadsHumansCount(), c.dies ? 1 : 0);
        EXPECT_EQ(hits, c.dies ? 1 : 0);
        EXPECT_EQ(PlayerMans().Arrowmans.size(), before - (c.dies ? 1 : 0));
        if (!c.dies) { EXPECT_FLOAT_EQ(man.Health(), 10); }
    }
}

TEST_F(BombExplosionTest, OpensOnlyTheChestsStrictlyInsideTheRadius) {
    auto* chests = world().CreateObject("Chests").AddComponent<Keldrath_Game::MagicChestManager>();
    const platform::Vector3 at{40, 5, 0};
    auto chestAt = [&](float dx) {
        Arrowman& target = MakeUnit(world(), nullptr, 1, "Chest");
        target.transform().SetPosition(at + platform::Vector3{dx, 0, 0});
        auto* chest = target.gameObject().AddComponent<MagicChestLib::MagicChest>();
        chests->magicChests.emplace_back(chest);
        // The unit was made with no army, so it is entered here by hand among the enemy's
        // additional men, next to the entry in the chest manager's list.
        EnemyMans().additionalMans.emplace_back(&target);
        return chest;
    };
    // With the default radius of 2, a chest 1.9 away opens while one at exactly 2 stays shut.
    MagicChestLib::MagicChest* inside = chestAt(1.9f);
    MagicChestLib::MagicChest* edge = chestAt(2);
    Blast(at).Explosion();
    EXPECT_TRUE(inside->opened);
    EXPECT_FALSE(edge->opened);
    // An opened chest leaves the manager's list, so the one on the edge remains.
    EXPECT_EQ(chests->magicChests.size(), 1u);
}

TEST_F(BombExplosionTest, KnocksLayersOffABuildingItAlreadyTouches) {
    struct Case {
        bool percent;
        // The value of house->layer after the blast. It counts layers knocked off, not layers
        // still standing: 1 means three of the four are left.
        int layersAfter;
    };
    // 4 layers: a tenth rounds down to none and is raised to one; the plain count is 2.
    for (const Case c : {Case{true, 1}, Case{false, 2}}) {
        SCOPED_TRACE(c.percent);
        const platform::Vector3 at{0, 30, 10};
        platform::GameObject& root = world().CreateObject("House");
        root.transform().SetPosition(at);
        auto* house = root.AddComponent<Destroyable>();
        platform::GameObject& body = world().CreateObject("Body", &root.transform());
        for (int i = 0; i < 4; ++i) {
            platform::GameObject& part = world().CreateObject("Part", &body.transform());
            part.AddComponent<platform::BoxCollider>()->SetSize({1, 1, 1});
            auto* rb = part.AddComponent<platform::Rigidbody>();
            // Kinematic bodies are not moved by forces, so the four overlapping boxes stay in
            // place during the frame before the blast.
            rb->SetIsKinematic(true);
            // Each part is a layer of its own, so one layer lost means one body lost.
            house->layers.push_back({{rb}});
        }
        world().Step(flow_testing::kFrame);
        BombExplosion& blast = Blast(at);
        blast.percentDamage = c.percent;
        blast.percent = 0.1f;
        blast.Explosion();
        EXPECT_EQ(house->layer, c.layersAfter);
        // The building's sound stands for the blast's own; the next blast is heard again.
        EXPECT_TRUE(blast.soundPlayed);
        // The same blast object moves 30 units up, far outside its radius of 2. With no building
        // hit, the second Explosion() has to clear the flag that the first one set.
        blast.transform().SetPosition({0, 60, 10});
        blast.Explosion();
        EXPECT_FALSE(blast.soundPlayed);
        world().Destroy(&root);
        world().Destroy(&blast.gameObject());
        // The frame lets both removals take effect before the next case builds its house on the
        // same spot.
        world().Step(flow_testing::kFrame);
    }
}

}  // namespace
