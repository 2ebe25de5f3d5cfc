// The effects that throw the battlefield about: meteors and stars, the fire
// storm, the UFO and the black hole, each run in a level scene from its
// authored template.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/bastion/arrowmans_group.h"
#include "battle/bastion/bastion.h"
#include "battle/bastion/bastion_mans.h"
#include "battle/environment/environment_helpers.h"
#include "battle/environment/water.h"
#include "battle/objects/destroyable.h"
#include "battle/reinforce/group_reinforce_base.h"
#include "battle/units/arrowman.h"
#include "framework/audio/audio_manager.h"
#include "framework/camera/camera_follow.h"
#include "framework/level_end/ui_manager.h"
#include "framework/tests/flow_fixture.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "platform/physics/fixed_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/light.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_settings.h"
#include "weapons/effects/weapon_black_hole.h"
#include "weapons/effects/weapon_meteors.h"
#include "weapons/effects/weapon_star.h"
#include "weapons/effects/weapon_storm.h"
#include "weapons/effects/weapon_ufo.h"
#include "weapons/super_weapon_manager.h"

namespace {

using Keldrath_Game::Destroyable;
using Keldrath_Game::Gameplay::Arrowman;
using Keldrath_Game::Gameplay::Bastion;
using Keldrath_Game::Gameplay::BastionMans;
using namespace Keldrath_Game::SuperWeapons;
using Template::CameraFollow;

class BattlefieldEffectsTest : public flow_testing::FlowTest {
protected:
    void Open(const std::string& scene = "Level 1") {
        LoadLevelScene(scene);
        GameManager::CurrentLevel->InitMans();
        GameManager::Instance->GameStateChange(Stage::Game);
        world().Step(flow_testing::kFrame);
        enemy = Bastion::EnemySide()->GetMans();
        SuperWeaponManager::Instance->CalculateNearedMan();
    }
    template <class T>
    T* Spawn(const std::string& name) {
        const platform::ObjectTemplate* tmpl = world().templates().Find(name);
        EXPECT_NE(tmpl, nullptr) << name;
        if (!tmpl) return nullptr;
        platform::GameObject& root =
            world().Instantiate(*tmpl, Bastion::PlayerSide()->transform().position(), platform::Quaternion::Identity());
        return root.GetComponent<T>();
    }
    // Keeps the first `n` enemy archers.
    void KeepEnemies(std::size_t n) {
        while (enemy->Arrowmans.size() > n) {
            Arrowman* man = enemy->Arrowmans.back().get();
            enemy->RemoveMan(man);
            man->gameObject().SetActive(false);
        }
    }
    [[nodiscard]] std::size_t Living() const {
        std::size_t n = 0;
        for (const auto& m : enemy->Arrowmans)
            if (m && !m->IsDead()) ++n;
        return n;
    }
    [[nodiscard]] bool Demo() const { return SuperWeaponManager::Instance->IsDemo(); }
    [[nodiscard]] bool PlayerHeld() const { return Bastion::PlayerSide()->Locker(); }
    // The player may aim again (knocked-down archers hold the input while they
    // stand up), or the level is won.
    bool FightGoesOn() {
        return StepUntil([] { return !Bastion::PlayerSide()->Locker() || Template::Managers::UIManager::Instance->winStarted; }, 600);
    }
    // The generator after `draws` more uniform draws from `from`.
    static platform::Random::State After(platform::Random::State from, int draws) {
        platform::Random r;
        r.SetState(from);
        for (int i = 0; i < draws; ++i) (void)r.NextUInt();
        return r.state();
    }

    BastionMans* enemy = nullptr;
};

// Each candidate takes three draws: the archer, then x and z.
TEST_F(BattlefieldEffectsTest, ImpactPointsFollowTheDistanceAndArcherRules) {
    Open();
    struct Case {
        const char* name;
        std::size_t archers;
        platform::Vector3 place;  // of the first archer
        int candidates;           // over all four meteors
    };
    const Case cases[] = {
        // One archer 5 from the origin: the first point at once, each later one
        // at its tenth candidate (the archer is always the previous one).
        {"one archer", 1, {5, 4, 0}, 1 + 3 * 10},
        // The first meteor compares with the origin: an archer beside it is
        // accepted only at the tenth candidate.
        {"beside the origin", 1, {0.5f, 4, 0}, 4 * 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeepEnemies(c.archers);
        enemy->Arrowmans.front()->transform().SetPosition(c.place);
        auto* weapon = world().CreateObject("Meteors").AddComponent<WeaponMeteors>();
        weapon->range = {0, 0};
        for (int i = 0; i < 4; ++i) weapon->meteors.emplace_back(&world().CreateObject("Rock").transform());
        const platform::Random::State before = world().random().state();
        const std::vector<platform::Vector3> points = weapon->ImpactPoints();
        // A uniform int and float each take one draw of the generator.
        EXPECT_EQ(world().random().state(), After(before, 3 * c.candidates));
        ASSERT_EQ(points.size(), 4u);
        for (const auto& p : points) {
            EXPECT_FLOAT_EQ(p.x, c.place.x);
            EXPECT_FLOAT_EQ(p.z, c.place.z);
        }
        world().Destroy(weapon->gameObject());
    }
}

TEST_F(BattlefieldEffectsTest, WithNobodyLeftEveryMeteorAimsAtTheOriginWithoutDrawing) {
    Open();
    while (!enemy->Arrowmans.empty()) enemy->RemoveMan(enemy->Arrowmans.back().get());
    auto* weapon = world().CreateObject("Meteors").AddComponent<WeaponMeteors>();
    for (int i = 0; i < 3; ++i) weapon->meteors.emplace_back(&world().CreateObject("Rock").transform());
    const platform::Random::State before = world().random().state();
    for (const auto& p : weapon->ImpactPoints()) EXPECT_EQ(p, platform::Vector3{});
    EXPECT_EQ(world().random().state(), before);
}

// A water trigger over the ground: the first ray follows the global trigger
// setting, so it finds the water; only a star splashes there.
TEST_F(BattlefieldEffectsTest, AStarLandingInWaterSplashesAndAMeteorNeverDoes) {
    Open();
    platform::GameObject& lake = world().CreateObject("Lake");
    lake.transform().SetPosition({30, 1, 0});
    auto* box = lake.AddComponent<platform::BoxCollider>();
    box->SetSize({10, 1, 10});
    box->SetIsTrigger(true);
    lake.AddComponent<Keldrath_Game::Env::Water>();
    for (const bool star : {false, true}) {
        SCOPED_TRACE(star);
        platform::GameObject& root = world().CreateObject("Effect");
        WeaponMeteors* weapon = star ? root.AddComponent<WeaponStar>() : root.AddComponent<WeaponMeteors>();
        weapon->SetEnabled(false);  // driven by hand
        auto* splash = world().CreateObject("Splash").AddComponent<platform::ParticleSystem>();
        weapon->waterSplash = splash;
        platform::GameObject& rock = world().CreateObject("Rock", &root.transform());
        rock.transform().SetPosition({30, 20, 0});
        rock.SetActive(false);
        weapon->ConfigureMeteor(rock.transform(), {30, 0, 0});
        EXPECT_TRUE(rock.activeSelf());
        world().StepSeconds(1.5f);
        EXPECT_NEAR(rock.transform().position().y, 1.5f, 0.01f);  // the water's surface
        EXPECT_EQ(splash->transform().position() == platform::Vector3(30, 1.5f, 0), star);
        world().Destroy(root);
    }
}

TEST_F(BattlefieldEffectsTest, AMeteorWhoseRayMeetsNothingStaysHidden) {
    Open();
    auto* weapon = world().CreateObject("Meteors").AddComponent<WeaponMeteors>();
    weapon->SetEnabled(false);
    platform::GameObject& rock = world().CreateObject("Rock", &weapon->transform());
    rock.transform().SetPosition({0, 50, 0});
    rock.SetActive(false);
    weapon->ConfigureMeteor(rock.transform(), {0, 100, 0});
    EXPECT_FALSE(rock.activeSelf());
}

// The shower end to end: the demo holds, meteors come down, the demo ends;
// the star's night ends with the day routine and removes the effect.
TEST_F(BattlefieldEffectsTest, ShowersHoldTheDemoForTheirMeteorsAndGiveTheFightBack) {
    for (const char* name : {"MeteorEffect", "FallingStarEffect"}) {
        SCOPED_TRACE(name);
        TearDown();
        SetUp();
        Open();
        GameManager::CurrentLevel->InitMans();
        // A reinforcement waits: the fight goes on after the shower.
        world().CreateObject("Reserve", &enemy->BaseGroup()->transform()).AddComponent<Reinforce::GroupReinforceBase>();
        const float light = GameManager::Instance->directionalLight->intensity;
        auto* weapon = Spawn<WeaponMeteors>(name);
        ASSERT_NE(weapon, nullptr);
        const platform::Ref<WeaponMeteors> ref(weapon);
        const bool star = std::string(name) == "FallingStarEffect";
        world().StepSeconds(star ? 1.2f : 0.2f);
        EXPECT_TRUE(Demo());
        if (star) { EXPECT_LT(GameManager::Instance->directionalLight->intensity, light); }
        world().StepSeconds(9);
        EXPECT_FALSE(Demo());
        EXPECT_TRUE(FightGoesOn());
        EXPECT_LT(Living(), 2u);
        world().StepSeconds(2);
        EXPECT_EQ(static_cast<bool>(ref), !star);  // the star removed itself
        if (star) { EXPECT_FLOAT_EQ(GameManager::Instance->directionalLight->intensity, light); }
    }
}

TEST_F(BattlefieldEffectsTest, AShowerOutsideTheFightDoesNothing) {
    Open();
    GameManager::Instance->GameStateChange(Stage::EndWait);
    const platform::Random::State before = world().random().state();
    ASSERT_NE(Spawn<WeaponMeteors>("FallingStarEffect"), nullptr);
    world().StepSeconds(3);
    EXPECT_FALSE(Demo());
    EXPECT_EQ(world().random().state(), before);
}

TEST_F(BattlefieldEffectsTest, TheStormAimsAtAWorldPointAndTakesEachEnemyOnce) {
    Open();
    auto* storm = Spawn<WeaponStorm>("FireStormEffect");
    ASSERT_NE(storm, nullptr);
    const platform::Vector3 start = Bastion::PlayerSide()->transform().position() + platform::Vector3{0, 0, 15};
    EXPECT_EQ(storm->transform().position(), start);
    EXPECT_TRUE(Demo());
    EXPECT_NEAR(storm->Target().Magnitude(), WeaponStorm::kTravelReach, 0.01f);
    EXPECT_GT(storm->Target().x, 100.0f);  // far beyond the enemy, not start-relative
    // Two colliders of one enemy archer in one step, and one of the player's.
    Arrowman* man = enemy->Arrowmans.front().get();
    auto colliders = man->gameObject().GetComponentsInChildren<platform::Collider>(true);
    ASSERT_GE(colliders.size(), 2u);
    storm->OnTriggerEnter(*colliders[0]);
    storm->OnTriggerEnter(*colliders[1]);
    EXPECT_TRUE(man->IsDead());
    EXPECT_EQ(storm->pelvises.size(), 1u);
    for (auto* c : colliders) EXPECT_FALSE(c->enabled());
    Arrowman* ours = Bastion::PlayerSide()->GetMans()->Arrowmans.front().get();
    storm->OnTriggerEnter(*ours->gameObject().GetComponentsInChildren<platform::Collider>(true).front());
    EXPECT_FALSE(ours->IsDead());
    EXPECT_EQ(storm->pelvises.size(), 1u);
}

TEST_F(BattlefieldEffectsTest, TheStormSweepsTheRowAndEndsItsDemoFarFromThePlayer) {
    Open("Level 7");
    const std::size_t before = Living();
    auto* storm = Spawn<WeaponStorm>("FireStormEffect");
    // Once aimed, one archer steps off the storm's path: the enemy is not wiped out.
    enemy->Arrowmans.back()->transform().SetPosition(enemy->Arrowmans.back()->transform().position() +
                                                     platform::Vector3{0, 0, 30});
    const platform::Ref<WeaponStorm> ref(storm);
    ASSERT_TRUE(StepUntil([&] { return !Demo(); }, 60 * 40));
    EXPECT_GE(platform::Vector3::Distance(storm->transform().position(), Bastion::PlayerSide()->transform().position()),
              storm->maxDistance - 1);
    EXPECT_EQ(Living(), 1u);
    EXPECT_EQ(storm->pelvises.size(), before - 1);
    EXPECT_TRUE(FightGoesOn());
    world().StepSeconds(WeaponStorm::kTravelTime);
    EXPECT_FALSE(ref);  // removed at the end of its travel
}

// The aim is a world point: with the player at the storm's reach along x
// and the enemy far beyond, the target lies beside the player whatever the
// storm's sideways draw, the distance never comes, and only its removal at
// the end of the travel gives the fight back.
TEST_F(BattlefieldEffectsTest, AStormThatNeverGetsFarStillGivesTheFightBackAtItsEnd) {
    Open();
    Bastion::PlayerSide()->transform().SetPosition({WeaponStorm::kTravelReach, 0, 0});
    Bastion::EnemySide()->transform().SetPosition({2 * WeaponStorm::kTravelReach, 0, 0});
    world().CreateObject("Reserve", &enemy->BaseGroup()->transform()).AddComponent<Reinforce::GroupReinforceBase>();
    auto* storm = Spawn<WeaponStorm>("FireStormEffect");
    const platform::Ref<WeaponStorm> ref(storm);
    world().StepSeconds(WeaponStorm::kTravelTime - 1);
    EXPECT_TRUE(Demo());
    world().StepSeconds(2);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(Demo());
    EXPECT_FALSE(PlayerHeld());
    EXPECT_TRUE(CameraFollow::Instance->enabled());
}

TEST_F(BattlefieldEffectsTest, TheStormsGrabPausesOnlyAfterAPieceAndStopsAtTwentyTries) {
    Open();
    auto* storm = Spawn<WeaponStorm>("FireStormEffect");
    platform::GameObject& house = world().CreateObject("House");
    std::vector<Keldrath_Game::DestroyableLayers> layers(1);
    for (int i = 0; i < 3; ++i) {
        platform::GameObject& part = world().CreateObject("Part", &house.transform());
        part.AddComponent<platform::BoxCollider>();
        auto* rb = part.AddComponent<platform::Rigidbody>();
        rb->SetIsKinematic(true);
        layers[0].rigidbodies.emplace_back(rb);
    }
    auto* building = house.AddComponent<Destroyable>();
    building->SetLayers(std::move(layers));
    storm->OnTriggerEnter(*house.transform().GetChild(0).gameObject().GetComponent<platform::Collider>());
    EXPECT_EQ(storm->parts.size(), 1u);
    world().StepSeconds(0.75f);  // two more pauses of at most 0.2 s each
    EXPECT_EQ(storm->parts.size(), 3u);
    world().StepSeconds(1);
    EXPECT_EQ(storm->parts.size(), 3u);
    EXPECT_EQ(storm->rotator->gameObject().GetComponents<platform::FixedJoint>().size(), 3u);
}

TEST_F(BattlefieldEffectsTest, TheTemplatesPrototypeRunsNoCreationStep) {
    Open();
    for (const char* name : {"UfoEffect", "BlackHoleEffect", "FireStormEffect", "MeteorEffect", "FallingStarEffect"}) {
        SCOPED_TRACE(name);
        const platform::Random::State before = world().random().state();
        const platform::ObjectTemplate* tmpl = world().templates().Find(name);
        ASSERT_NE(tmpl, nullptr);
        SkillWeapon* skill = tmpl->GetComponent<SkillWeapon>();
        ASSERT_NE(skill, nullptr);
        EXPECT_TRUE(skill->CanSpawn());
        world().Step(flow_testing::kFrame);
        EXPECT_FALSE(Demo());
        EXPECT_EQ(world().random().state(), before);
        EXPECT_EQ(world().Find("Joint"), nullptr);
    }
}

TEST_F(BattlefieldEffectsTest, TheUfoTakesEveryArcherOneAfterAnotherAndLeaves) {
    for (const bool beam : {true, false}) {
        SCOPED_TRACE(beam);
        TearDown();
        SetUp();
        Open("Level 7");
        KeepEnemies(3);
        world().CreateObject("Reserve", &enemy->BaseGroup()->transform()).AddComponent<Reinforce::GroupReinforceBase>();
        auto* ufo = Spawn<WeaponUFO>("UfoEffect");
        ASSERT_NE(ufo, nullptr);
        if (!beam) world().DestroyImmediate(ufo->light.get());
        const platform::Ref<WeaponUFO> ref(ufo);
        EXPECT_FLOAT_EQ(ufo->transform().position().y, ufo->targetPos.y + 100);
        std::vector<platform::Ref<Arrowman>> men(enemy->Arrowmans.begin(), enemy->Arrowmans.end());
        ASSERT_TRUE(StepUntil([&] { return !ref; }, 60 * 60));
        for (const auto& m : men) {
            ASSERT_TRUE(m);
            EXPECT_TRUE(m->IsDead());
            EXPECT_FALSE(m->gameObject().activeSelf());
        }
        EXPECT_FALSE(Demo());
        EXPECT_TRUE(FightGoesOn());
    }
}

// A piece destroyed in flight never completes its tween; the UFO still ends.
TEST_F(BattlefieldEffectsTest, APieceDestroyedInFlightCountsAsArrived) {
    Open("Level 2");
    auto* ufo = Spawn<WeaponUFO>("UfoEffect");
    const platform::Ref<WeaponUFO> ref(ufo);
    ASSERT_TRUE(StepUntil([&] { return !ufo->movedBodies.empty(); }, 60 * 10));
    world().Destroy(ufo->movedBodies.front()->gameObject());
    ASSERT_TRUE(StepUntil([&] { return !ref; }, 60 * 60));
    EXPECT_FALSE(Demo());
}

TEST_F(BattlefieldEffectsTest, TheBlackHoleSwallowsTheNearOnesAtOnceAndPullsTheProps) {
    Open("Level 7");
    platform::GameObject& props = world().CreateObject("Props");
    auto* env = props.AddComponent<Keldrath_Game::EnviromentObjects>();
    platform::GameObject& tree = world().CreateObject("Tree");
    tree.transform().SetPosition({40, 0, 20});
    env->props.emplace_back(&tree.transform());
    const std::size_t before = Living();
    ASSERT_GE(before, 2u);
    auto* hole = Spawn<WeaponBlackHole>("BlackHoleEffect");
    const platform::Ref<WeaponBlackHole> ref(hole);
    EXPECT_EQ(hole->transform().position(), hole->targetPos);
    world().StepSeconds(3.05f);
    EXPECT_EQ(Living(), 0u);  // all within 10 of the hole, taken together
    world().StepSeconds(3);
    EXPECT_LT(tree.transform().localScale().x, 0.01f);
    ASSERT_TRUE(StepUntil([&] { return !ref; }, 60 * 30));
    EXPECT_FALSE(Demo());
}

// The loop handle is forgotten once faded: the removal's stop would reach a
// pooled source already given to another sound.
TEST_F(BattlefieldEffectsTest, TheBlackHolesLoopFadesAtTheLevelsEndAndIsForgotten) {
    Open();
    const std::size_t listeners = Template::Managers::UIManager::Instance->OnEnd.Count();
    auto* hole = Spawn<WeaponBlackHole>("BlackHoleEffect");
    const platform::Ref<WeaponBlackHole> ref(hole);
    platform::AudioSource* source = hole->loopSound.myAudio.get();
    if (!source) GTEST_SKIP() << "no sound service in this world";
    world().StepSeconds(0.5f);
    Template::Managers::UIManager::Instance->OnEnd.Raise();
    world().StepSeconds(1.2f);
    EXPECT_FALSE(hole->loopSound);
    EXPECT_FALSE(source->isPlaying());
    AudioLoopContainer other = audioManager::PlayFxAudioLoopStatic(audioManager::FxType::fireStorm);
    world().Destroy(hole->gameObject());
    world().Step(flow_testing::kFrame);
    if (platform::AudioSource* s = other.myAudio.get()) { EXPECT_TRUE(s->isPlaying()); }
    EXPECT_EQ(Template::Managers::UIManager::Instance->OnEnd.Count(), listeners);
}

}  // namespace
