// The duel's arrows under the physics, made from the authored template: what
// they strike, how much that hit is worth, how they end, and the fighter's
// side of a hit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/match/arena_arrow.h"
#include "arena/match/arena_arrowman.h"
#include "arena/match/player_spawn_service.h"
#include "content/arena/arena_scene.h"
#include "framework/tests/logged_world_test.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"

namespace {

using Arena::ArenaArrow;
using Arena::ArenaArrowman;
using platform::Vector3;

constexpr float kStep = 1.0f / 60;

class ArenaArrowTest : public Keldrath_Game::testing::LoggedWorldTest {
protected:
    void SetUp() override {
        LoggedWorldTest::SetUp();
        content::RegisterArenaTemplates(world());
        // A fighter five units along +x: a body up to 2, a head from 2 to 2.6.
        platform::GameObject& o = world().CreateObject("Target");
        o.transform().SetPosition({5, 0, 0});
        fighter = o.AddComponent<ArenaArrowman>();
        body = AddPart(o, "Body", {0, 1, 0}, {0.9f, 2, 0.6f}, 1);
        head = AddPart(o, "Head", {0, 2.3f, 0}, {0.6f, 0.6f, 0.6f}, 1.6f);
        head->gameObject().tag = ArenaArrowman::kHeadTag;
        fighter->damage = 10;
        fighter->health().Init(100, 0);
        fighter->OnDamage.Add([&](float amount) { told.push_back("damage " + std::to_string(static_cast<int>(amount))); });
        fighter->OnDeath.Add([&] { told.emplace_back("death"); });
        fighter->OnHeadshot.Add([&] { told.emplace_back("headshot"); });
        side = world().CreateObject("Side").AddComponent<Arena::PlayerSpawnService>();
        world().Step(kStep);
    }
    platform::BoxCollider* AddPart(platform::GameObject& o, const std::string& name, Vector3 at, Vector3 size,
                                   float modify) {
        platform::GameObject& part = world().CreateObject(name, &o.transform());
        part.transform().SetLocalPosition(at);
        auto* c = part.AddComponent<platform::BoxCollider>();
        c->SetSize(size);
        fighter->bodyModifiers.push_back({c, modify});
        return c;
    }
    platform::BoxCollider* Wall(Vector3 at, Vector3 size) {
        auto* c = world().CreateObject("Wall").AddComponent<platform::BoxCollider>();
        c->transform().SetPosition(at);
        c->SetSize(size);
        return c;
    }
    // An arrow of 25 damage from `from` with `velocity`, flown until it ends (or ten seconds).
    ArenaArrow& Launch(Vector3 from, Vector3 velocity) {
        auto* tmpl = world().templates().Find(Arena::SpawnServiceBase::kArrowTemplate);
        EXPECT_NE(tmpl, nullptr);
        auto* arrow = world().Instantiate<ArenaArrow>(*tmpl, from, platform::Quaternion::Identity());
        arrow->Init(velocity, 25);
        arrow->OnArrowEnd.Add([&] { told.emplace_back("end"); });
        arrow->OnArrowEndTransform.Add([&](platform::Transform&) { told.emplace_back("end at"); });
        for (int i = 0; i < 600 && !arrow->isDead(); ++i) world().Step(kStep);
        return *arrow;
    }
    ArenaArrowman* fighter = nullptr;
    platform::BoxCollider* body = nullptr;
    platform::BoxCollider* head = nullptr;
    Arena::PlayerSpawnService* side = nullptr;
    std::vector<std::string> told;
};

// Where an arrow ends and what it did there: the struck part takes the damage times its
// factor and holds the arrow; the ground holds it harmlessly; below -50 it leaves the world.
TEST_F(ArenaArrowTest, AnArrowEndsOnceWhereItStrikesOrBelowTheWorld) {
    struct Case {
        const char* name;
        Vector3 from, velocity;
        bool ground;
        std::vector<std::string> told;
        float health;
        bool active;
    } cases[] = {
        {"body", {0, 1, 0}, {40, 0, 0}, true, {"damage 25", "end", "end at"}, 75, true},
        {"head", {0, 2.35f, 0}, {40, 0, 0}, true, {"damage 40", "headshot", "end", "end at"}, 60, true},
        {"ground", {0, 3, 0}, {0, -20, 0}, true, {"end", "end at"}, 100, true},
        {"fall", {0, 1, 0}, {-5, 10, 0}, false, {"end", "end at"}, 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fighter->health().Init(100, 0);
        told.clear();
        platform::BoxCollider* ground = c.ground ? Wall({0, -0.5f, 0}, {40, 1, 10}) : nullptr;
        ArenaArrow& arrow = Launch(c.from, c.velocity);
        ASSERT_TRUE(arrow.isDead());
        // Resting in what it struck, nothing more happens.
        for (int i = 0; i < 30; ++i) world().Step(kStep);
        EXPECT_EQ(told, c.told);
        EXPECT_FLOAT_EQ(fighter->health().health, c.health);
        EXPECT_EQ(arrow.IsHitPlayer(), c.health < 100);
        EXPECT_EQ(arrow.gameObject().activeSelf(), c.active);
        EXPECT_EQ(arrow.gameObject().layer, ArenaArrow::kEndedLayer);
        EXPECT_TRUE(arrow.rb->isKinematic());
        EXPECT_FALSE(arrow.collider->enabled());
        if (c.health < 100) {
            const platform::Transform* holder = arrow.transform().parent();
            ASSERT_NE(holder, nullptr);
            EXPECT_EQ(holder, &(c.told.size() == 4 ? head : body)->transform());
        }
        world().Destroy(arrow.gameObject());
        if (ground) world().Destroy(ground->gameObject());
        world().Step(kStep);
    }
}

// The shooter's own body is within a unit of the launch: an arrow passes through what it
// touches there and goes on to its target.
TEST_F(ArenaArrowTest, ContactsWithinAUnitOfTheLaunchAreIgnored) {
    Wall({0.6f, 1, 0}, {0.4f, 3, 1});
    ArenaArrow& arrow = Launch({0, 1, 0}, {40, 0, 0});
    EXPECT_TRUE(arrow.IsHitPlayer());
    EXPECT_EQ(told.front(), "damage 25");
}

// A hit tells its damage, then the death once, then a headshot; a fallen fighter takes nothing more.
TEST_F(ArenaArrowTest, TheFighterTellsDamageThenDeathOnceThenHeadshot) {
    fighter->Damage(&body->gameObject(), 30);
    fighter->Damage(&head->gameObject(), 80);
    fighter->Damage(&head->gameObject(), 10);
    fighter->Damage(nullptr, 1000);
    EXPECT_EQ(told, (std::vector<std::string>{"damage 30", "damage 80", "death", "headshot"}));
    EXPECT_TRUE(fighter->health().dead);
    EXPECT_EQ(fighter->health().hitsTaken, 2);
}

// The opponent's aiming asks for its arrows' start often: one marker per side, moved to a
// unit from the spine along the aim, and the next arrow leaves from it.
TEST_F(ArenaArrowTest, TheSpawnPointIsOneMarkerMovedAtEachCall) {
    platform::GameObject& spine = world().CreateObject("Spine");
    spine.transform().SetPosition({1, 2, 0});
    side->spawnedPlayer = world().CreateObject("Shooter").AddComponent<ArenaArrowman>();
    side->spawnedPlayer->spine = &spine.transform();
    side->direction = -1;
    EXPECT_EQ(side->LaunchPoint(0), Vector3(0, 2, 0));
    for (float angle : {0.0f, 30.0f, 90.0f, 0.0f, 90.0f}) (void)side->GetArrowSpawnPoint(angle);
    int markers = 0;
    for (platform::Transform* t : world().FindObjectsOfType<platform::Transform>(true))
        if (t->gameObject().name == Arena::SpawnServiceBase::kPointName) ++markers;
    EXPECT_EQ(markers, 1);
    const Vector3 at = side->cachedPoint()->position();
    EXPECT_NEAR(at.x, 1, 1e-5f);
    EXPECT_NEAR(at.y, 3, 1e-5f);
    // Whatever the angle of the launch itself.
    EXPECT_EQ(side->LaunchPoint(45), at);
}

}  // namespace
