// What a projectile does with each thing it touches, in a real level: fly on
// or stick, damage, and whether its flight ends.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/environment/water.h"
#include "battle/objects/baloon.h"
#include "battle/objects/baloon_key.h"
#include "battle/objects/key_generator.h"
#include "battle/tests/battle_fixture.h"
#include "framework/config/game_data_object.h"
#include "framework/save/abstract_saves_data_object.h"
#include "framework/save/prefs.h"
#include "level_ui/level_end/ui_key_counter.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "weapons/magic/magic_chest.h"

namespace {

using namespace battle_testing;

// Runs each contact by calling OnTouch directly on a freshly thrown arrow, so most tests need no
// real flight. `ends` counts the end reports of every arrow the test listens to; it adds up until
// a test resets it.
class ArrowContactTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        StartBattle();
        // Ten points let an archer outlive the light hits below, so damage can be read as a
        // difference in health.
        for (auto& m : EnemyMans().Arrowmans) m->GetData()->health = 10;
        for (auto& m : PlayerMans().Arrowmans) m->GetData()->health = 10;
    }
    // Throws from the front archer of the chosen side, with the sideways force mirrored for the
    // enemy, and counts the arrow's end in `ends`.
    Arrow& Launch(bool fromEnemy) {
        Arrowman& sender = *(fromEnemy ? EnemyMans() : PlayerMans()).Arrowmans.front();
        Arrow* arrow = sender.ThrowArrow({fromEnemy ? -5.0f : 5.0f, 5}, nullptr, fromEnemy, 0);
        arrow->OnEnd.Add([this](Arrow*) { ++ends; });
        return *arrow;
    }
    // The archer must have a child of this name with a collider on it: both pointers are followed
    // unchecked.
    platform::Collider& Part(Arrowman& man, const char* name) {
        return *man.transform().Find(name)->gameObject().GetComponent<platform::Collider>();
    }
    platform::Collider& Thing(const std::string& name, bool trigger) {
        platform::GameObject& o = world().CreateObject(name);
        auto* box = o.AddComponent<platform::BoxCollider>();
        box->SetIsTrigger(trigger);
        return *box;
    }
    int ends = 0;
};

// The rows run in order in one level and share its state. Both key rows touch the same balloon, so
// the closing check on `executed` speaks for the two together, not for either one.
TEST_F(ArrowContactTest, EachThingTouchedFliesOnOrStops) {
    struct Row {
        const char* what;
        bool fromEnemy;
        std::function<platform::Collider&()> touch;
        bool sticks;
        float damage;  // taken by `victim`, when set
        std::function<Arrowman*()> victim;
    };
    // Looked up when a row runs, not when the table is built.
    auto enemyUnit = [this] { return EnemyMans().Arrowmans.front().get(); };
    auto playerUnit = [this] { return PlayerMans().Arrowmans.back().get(); };
    GameManager::CurrentLevel->water = true;
    platform::GameObject& keyObject = world().CreateObject("KeyBalloon");
    keyObject.AddComponent<platform::BoxCollider>();
    auto* key = keyObject.AddComponent<Keldrath_Game::BaloonKey>();
    world().CreateObject("Keys").AddComponent<Keldrath_Game::KeyGenerator>()->keyObject = &keyObject;
    ASSERT_TRUE(Keldrath_Game::UI::UIKeyCounter::Instance);
    // The counter is reached through a shared instance, so its flag is set here rather than taken
    // as found.
    Keldrath_Game::UI::UIKeyCounter::Instance->isKeyAdded = false;

    const std::vector<Row> rows = {
        {"water", false, [&]() -> platform::Collider& {
             platform::Collider& c = Thing("Water", true);
             c.gameObject().AddComponent<Keldrath_Game::Env::Water>();
             return c;
         }, false, 0, nullptr},
        {"other trigger", false, [&]() -> platform::Collider& { return Thing("Zone", true); }, false, 0, nullptr},
        {"key by the enemy", true, [&]() -> platform::Collider& { return *keyObject.GetComponent<platform::Collider>(); },
         false, 0, nullptr},
        {"key by the player", false, [&]() -> platform::Collider& { return *keyObject.GetComponent<platform::Collider>(); },
         false, 0, nullptr},
        {"enemy body", false, [&]() -> platform::Collider& { return Part(*enemyUnit(), "Body"); }, true, 1, enemyUnit},
        {"enemy head", false, [&]() -> platform::Collider& { return Part(*enemyUnit(), "Head"); }, true, 2, enemyUnit},
        {"player head", true, [&]() -> platform::Collider& { return Part(*playerUnit(), "Head"); }, true, 1, playerUnit},
        {"ground", false, [&]() -> platform::Collider& { return *world().Find("Ground")->GetComponent<platform::Collider>(); },
         true, 0, nullptr},
    };
    for (const Row& row : rows) {
        // Reset for each row, or the ends of earlier rows would be counted again.
        ends = 0;
        Arrow& arrow = Launch(row.fromEnemy);
        Arrowman* victim = row.victim ? row.victim() : nullptr;
        // Read before the touch, because damage adds up over the rows: the front enemy goes from
        // 10 to 9 by the body hit and from 9 to 7 by the head hit, which gives differences of 1
        // and 2.
        const float before = victim ? victim->Health() : 0;
        platform::Collider& touched = row.touch();
        arrow.OnTouch(touched);
        EXPECT_EQ(arrow.actived, !row.sticks) << row.what;
        EXPECT_EQ(ends, row.sticks ? 1 : 0) << row.what;
        if (row.sticks) {
            EXPECT_TRUE(arrow.rb->isKinematic()) << row.what;
            // A stuck arrow hangs under a holder object, and the holder under the thing hit. The
            // parent is asserted first because the next two checks follow it; a failure here also
            // ends the remaining rows.
            ASSERT_TRUE(arrow.transform().parent()) << row.what;
            EXPECT_EQ(arrow.transform().parent()->gameObject().name, Arrow::HolderName) << row.what;
            EXPECT_EQ(arrow.transform().parent()->parent(), &touched.transform()) << row.what;
        }
        if (victim) {
            EXPECT_FLOAT_EQ(before - victim->Health(), row.damage) << row.what;
        }
    }
    EXPECT_TRUE(key->executed);
}

// The daily missions count on save keys: a headshot on an enemy, and an enemy
// killed once however often his body is hit after.
TEST_F(ArrowContactTest, HeadshotsOnEnemiesAndEnemiesKilledAreCounted) {
    auto& saves = *GameManager::GameData->main.saves;
    // Starting values, since the checks are about growth and not about what the save already
    // holds.
    const int heads = saves.GetInt(Prefs::HeadShotsCount), kills = saves.GetInt(Prefs::EnemyKilled);
    // Two hits that must leave the headshot count alone: a head on the wrong side, then the wrong
    // part of an enemy.
    Launch(true).OnTouch(Part(*PlayerMans().Arrowmans.back(), "Head"));
    Arrowman& foe = *EnemyMans().Arrowmans.front();
    Launch(false).OnTouch(Part(foe, "Body"));
    EXPECT_EQ(saves.GetInt(Prefs::HeadShotsCount), heads) << "the player's head and an enemy's body";
    Launch(false).OnTouch(Part(foe, "Head"));
    EXPECT_EQ(saves.GetInt(Prefs::HeadShotsCount), heads + 1);
    // The first blow takes the 7 points left after the body and head hits (10 - 1 - 2); the other
    // two land on a dead archer. The kill count must therefore rise by one, not three.
    for (int i = 0; i < 3; ++i) (void)foe.GetData()->TakeDamage(1e6f, true);
    EXPECT_EQ(saves.GetInt(Prefs::EnemyKilled), kills + 1);
    EXPECT_EQ(saves.GetInt(Prefs::HeadShotsCount), heads + 1);
}

TEST_F(ArrowContactTest, ADeadUnitStopsTheArrowWithoutDamage) {
    Arrowman& foe = *EnemyMans().Arrowmans.front();
    foe.Death({0, -1});
    // Read after the death, so whatever dying does to health is not mistaken for damage by the
    // arrow.
    const float health = foe.Health();
    Arrow& arrow = Launch(false);
    arrow.OnTouch(Part(foe, "Body"));
    EXPECT_TRUE(arrow.manhitted);
    EXPECT_FALSE(arrow.actived);
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(foe.Health(), health);
}

// Thrown back by the arrow shield, a resting projectile flies again as a solid
// body at half its landing speed, tells no one of its end and is gone 2.5 s on.
TEST_F(ArrowContactTest, AReflectedProjectileFliesBackUnheardAndGoes) {
    Arrow& arrow = Launch(false);
    // Some frames of flight come first, so that there is a landing speed to reflect.
    world().StepFrames(3);
    arrow.OnTouch(*world().Find("Ground")->GetComponent<platform::Collider>());
    ASSERT_EQ(ends, 1);
    const platform::Vector3 landing = arrow.lastVelocity;
    // Guards the velocity check further down: with a landing speed of zero, half of it reversed
    // would be zero too and the check would prove little.
    ASSERT_GT(landing.Magnitude(), 1);
    arrow.ArrowMirror();
    // With its listeners dropped, the arrow's later disappearance cannot report a second end.
    EXPECT_TRUE(arrow.OnEnd.Empty());
    EXPECT_TRUE(arrow.actived);
    EXPECT_FALSE(arrow.rb->isKinematic());
    EXPECT_TRUE(arrow.collider->enabled());
    EXPECT_FALSE(arrow.collider->isTrigger());
    // Half the speed, the other way: a landing velocity of (6, -8, 0) becomes (-3, 4, 0).
    EXPECT_LT(platform::Vector3::Distance(arrow.rb->velocity(), landing * -0.5f), 1e-3f);
    // The two looks, at 2.2 s and 2.7 s, lie on either side of the 2.5 s limit.
    world().StepSeconds(2.2f);
    EXPECT_TRUE(arrow.gameObject().activeSelf());
    world().StepSeconds(0.5f);
    EXPECT_FALSE(arrow.gameObject().activeSelf());
}

TEST_F(ArrowContactTest, AChestOpensAndABalloonBursts) {
    platform::GameObject& chestObject = world().CreateObject("Chest");
    chestObject.AddComponent<platform::BoxCollider>();
    auto* chest = chestObject.AddComponent<MagicChestLib::MagicChest>();
    auto* chests = world().CreateObject("Chests").AddComponent<Keldrath_Game::MagicChestManager>();
    // The chest is the manager's sole entry, so an empty list after the touch shows that opening
    // it also took it off the list.
    chests->magicChests.emplace_back(chest);
    Launch(false).OnTouch(*chestObject.GetComponent<platform::Collider>());
    EXPECT_TRUE(chest->opened);
    EXPECT_TRUE(chests->magicChests.empty());

    platform::GameObject& balloonObject = world().CreateObject("Balloon");
    balloonObject.AddComponent<platform::BoxCollider>();
    balloonObject.AddComponent<platform::Rigidbody>()->SetIsKinematic(true);
    auto* balloon = balloonObject.AddComponent<Keldrath_Game::Baloon>();
    GameManager::CurrentLevel->haveBaloon = true;
    // The saved total may already be above zero, so the burst is checked as one more than this.
    const int burst = saves().GetPref(Prefs::BalloonsDead).AsInt();
    Arrow& arrow = Launch(false);
    arrow.OnTouch(*balloonObject.GetComponent<platform::Collider>());
    EXPECT_TRUE(balloon->inited);
    EXPECT_TRUE(arrow.manhitted);
    EXPECT_EQ(saves().GetPref(Prefs::BalloonsDead).AsInt(), burst + 1);
}

// One step takes a steep fast arrow through an archer and into its floor: the
// archer is what it hits.
TEST_F(ArrowContactTest, AnArrowCrossingAnArcherAndTheFloorInOneStepHitsTheArcher) {
    Arrowman& foe = *EnemyMans().Arrowmans.front();
    const platform::Vector3 at = foe.transform().position();
    Arrowman& sender = *PlayerMans().Arrowmans.front();
    // Thrown without force, because place and velocity are set by hand below.
    Arrow* arrow = sender.ThrowArrow({0, 0}, nullptr, false, 0);
    arrow->OnEnd.Add([this](Arrow*) { ++ends; });
    arrow->transform().SetPosition({at.x - 0.6f, at.y + 0.6f, at.z});
    arrow->SetTargetZ(at.z);
    // Falling at 80 units a second, the arrow drops the 0.6 to the archer's own height in 0.0075 s
    // and moves 0.3 sideways meanwhile, which still leaves it 0.3 short of his centre.
    arrow->rb->SetVelocity({40, -80, 0});
    const float before = foe.Health();
    ASSERT_TRUE(Run([&] { return ends > 0; }, 1));
    EXPECT_LT(foe.Health(), before);
    ASSERT_TRUE(arrow->transform().parent());
    // The direct parent is the holder; the part that was hit is one level higher.
    EXPECT_EQ(arrow->transform().parent()->parent()->gameObject().name, "Body");
}

TEST_F(ArrowContactTest, AnArrowFallingOutOfTheWorldEndsOnceAndIsGone) {
    Arrow& arrow = Launch(false);
    // The reference turns empty once the arrow is destroyed, so the loop can ask it; `arrow`
    // itself must not be used after that.
    const platform::Ref<Arrow> ref(&arrow);
    // Without its collider the arrow cannot end by hitting something, so the one end counted comes
    // from the fall.
    arrow.collider->SetEnabled(false);
    arrow.transform().SetPosition({0, -9.9f, 40});
    ASSERT_TRUE(Run([&] { return !ref; }, 3));
    EXPECT_EQ(ends, 1);
}

}  // namespace
