// Battlefield helpers: the level's environment is chosen once and applied in
// its own scene, the camera's depth texture follows the level's water, tree
// groups share one material per render queue, and a broken door sinks only
// once it has come to rest.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/environment/enviroment_options.h"
#include "battle/environment/enviroments_manager.h"
#include "battle/environment/environment_helpers.h"
#include "framework/flow/level_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/routine_scheduler.h"
#include "platform/core/scene_manager.h"
#include "platform/core/transform.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/depth_buffer_enabler.h"
#include "platform/render/material.h"
#include "platform/render/render_settings.h"
#include "platform/render/renderer.h"
#include "platform/tests/world_fixture.h"

namespace {

using platform::Vector3;

class EnvironmentTest : public platform::testing::WorldTest {};

TEST_F(EnvironmentTest, TheDepthTextureStaysOnlyWhereThereIsWater) {
    enum class Level { None, Dry, Wet };
    struct Case {
        Level level;
        bool controller;
        bool depth;
    };
    // Depth is switched off in just one combination: a controller is present and there is a level
    // without water.
    const std::vector<Case> cases{
        {Level::Dry, true, false},
        {Level::Wet, true, true},
        {Level::None, true, true},   // menus keep it
        {Level::Dry, false, true},   // nobody asked
    };
    for (const Case& c : cases) {
        platform::GameObject* levelObject = nullptr;
        if (c.level != Level::None) {
            levelObject = &world().CreateObject("Level");
            // The level stays inactive for the whole row, which is enough for its water flag to be
            // read.
            levelObject->SetActive(false);
            levelObject->AddComponent<Template::Managers::LevelManager>()->water = c.level == Level::Wet;
        }
        auto& view = world().CreateObject("Camera");
        // The camera object is assembled while inactive, so the controller wakes with the camera
        // and the enabler already beside it.
        view.SetActive(false);
        auto* camera = view.AddComponent<platform::Camera>();
        auto* enabler = view.AddComponent<platform::DepthBufferEnabler>();
        if (c.controller) view.AddComponent<DepthBufferController>();
        view.SetActive(true);
        // The mode is a set of bits, so the depth bit is masked out. No frame has run since
        // activation, so the decision must be made on waking.
        const bool depth = (camera->depthTextureMode & static_cast<int>(platform::DepthTextureMode::Depth)) != 0;
        EXPECT_EQ(depth, c.depth) << static_cast<int>(c.level) << c.controller;
        EXPECT_EQ(enabler->enabled(), c.depth) << static_cast<int>(c.level) << c.controller;
        world().Destroy(&view);
        if (levelObject) world().Destroy(levelObject);
        // A frame passes after the destruction so that the next row, above all the one without a
        // level, does not meet this row's objects.
        world().StepFrames(1);
    }
}

TEST_F(EnvironmentTest, TreeGroupsOfOneRenderQueueShareTheFirstMaterialMadeForIt) {
    // Builds a sorter from groups and offsets, which must be equally long because offsets is
    // indexed by group. It stays inactive until its fields are filled, since activation hands out
    // the materials.
    const auto sorter = [&](const char* name, std::vector<std::vector<platform::Renderer*>> groups,
                            std::vector<int> offsets) {
        auto& o = world().CreateObject(name);
        o.SetActive(false);
        auto* s = o.AddComponent<TreesDepthSorter>();
        s->startRenderQueue = 7100;
        // The material carries the sorter's name, so a shared one shows which sorter it came from.
        s->baseMaterial = std::make_shared<platform::Material>("Trees", name);
        for (std::size_t i = 0; i < groups.size(); ++i) {
            TreesDepthSorter::Group g;
            for (auto* r : groups[i]) g.renderers.emplace_back(r);
            g.queueOffset = offsets[i];
            s->depthGroups.push_back(g);
        }
        o.SetActive(true);
        return s;
    };
    const auto tree = [&] { return world().CreateObject("Tree").AddComponent<platform::MeshRenderer>(); };
    platform::Renderer* a = tree();
    platform::Renderer* b = tree();
    platform::Renderer* c = tree();
    platform::Renderer* d = tree();
    // The null entry stands for an empty slot, which must be passed over without harming the rest
    // of the group.
    sorter("Near", {{a, nullptr}, {b}}, {0, 1});
    // Far's first group lands on 7100 + 1 = 7101, which Near has already filled, so it takes
    // Near's material. Only 7102 is new and gets Far's own. The result depends on Near being
    // activated first.
    sorter("Far", {{c}, {d}}, {1, 2});
    EXPECT_EQ(a->sharedMaterial()->renderQueue, 7100);
    EXPECT_EQ(b->sharedMaterial()->renderQueue, 7101);
    EXPECT_EQ(c->sharedMaterial(), b->sharedMaterial());
    EXPECT_EQ(c->sharedMaterial()->name, "Near");
    EXPECT_EQ(d->sharedMaterial()->renderQueue, 7102);
    EXPECT_EQ(d->sharedMaterial()->name, "Far");
}

// A door keeps falling while it moves; once at rest it waits a second and
// sinks to -5 over 5 s with its own collider off.
TEST_F(EnvironmentTest, ABrokenDoorSinksOnlyAfterItHasComeToRest) {
    auto& ground = world().CreateObject("Ground");
    // A box 1 high centred at -0.5 puts the ground's surface at y 0, where a door 2 high centred
    // at 1 stands. It reaches 30 to each side, far short of the other door at 1000.
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<platform::BoxCollider>()->SetSize({60, 1, 60});
    const auto door = [&](float x) {
        auto& o = world().CreateObject("Door");
        o.transform().SetPosition({x, 1, 0});
        o.AddComponent<platform::BoxCollider>()->SetSize({1, 2, 0.2f});
        auto* d = o.AddComponent<Door>();
        d->rb = o.AddComponent<platform::Rigidbody>();
        // The body is held still until the force is set, then released just before the break.
        d->rb->SetIsKinematic(true);
        d->force = 3;
        d->SetKinematic(false);
        d->Break();
        return d;
    };
    Door* falling = door(1000);  // beyond the ground: it never rests
    Door* landing = door(0);
    float restedAt = -1;
    float t = 0;
    // Coming to rest shows as the body turning kinematic. The loop gives up after 20 s and leaves
    // restedAt at -1, which the assertion below rejects.
    for (; t < 20 && restedAt < 0; t += 1.0f / 60) {
        world().Step(1.0f / 60);
        if (landing->rb->isKinematic()) restedAt = t;
    }
    ASSERT_GE(restedAt, 0.5f);
    EXPECT_FALSE(falling->rb->isKinematic());
    const float restY = landing->transform().position().y;
    // The door must lie on the ground when it stops, not have fallen through it.
    EXPECT_GT(restY, -0.5f);
    // Still inside the one-second wait, so neither the height nor the collider may have changed.
    world().StepSeconds(0.9f);
    EXPECT_FLOAT_EQ(landing->transform().position().y, restY);
    EXPECT_TRUE(landing->GetComponent<platform::Collider>()->enabled());
    // In all 7.1 s have passed since the rest, more than the 1 s wait and 5 s of sinking together.
    world().StepSeconds(6.2f);
    EXPECT_NEAR(landing->transform().position().y, -5, 1e-3f);
    EXPECT_FALSE(landing->GetComponent<platform::Collider>()->enabled());
    EXPECT_FALSE(falling->rb->isKinematic());
}

// The level's environment is chosen once even when asked twice, and its look
// waits until its own scene is the active one (the lobby may be active above it).
TEST_F(EnvironmentTest, TheChosenEnvironmentIsAppliedOnceWhenItsSceneBecomesActive) {
    using Keldrath_Game::EnviromentOptions;
    using Keldrath_Game::EnviromentsManager;
    EnviromentsManager* manager = nullptr;
    std::vector<EnviromentOptions*> envs;
    world().scenes().Register("Lobby", [](platform::Scene&) {});
    // Runs when the scene is loaded and hands its objects out through the captured locals, which
    // are empty until then.
    world().scenes().Register("Field", [&](platform::Scene&) {
        platform::World& w = world();
        manager = w.CreateObject("Environments").AddComponent<EnviromentsManager>();
        for (int i = 0; i < 2; ++i) {
            auto* env = w.CreateObject("Env").AddComponent<EnviromentOptions>();
            // The two environments differ in colour and in min, 10 and 11, so the look reveals
            // which one was applied.
            env->enviromentSittings.color = {0.1f * static_cast<float>(i + 1), 0, 0, 1};
            env->enviromentSittings.min = 10.0f + static_cast<float>(i);
            envs.push_back(env);
            manager->enviroments.emplace_back(env);
        }
    });
    world().scenes().LoadScene("Lobby");
    world().StepFrames(1);
    // Loading additively keeps the lobby as the active scene while the field's objects already
    // exist.
    world().scenes().LoadScene("Field", platform::LoadSceneMode::Additive);
    world().StepFrames(1);
    ASSERT_TRUE(manager);
    auto& look = world().Module<platform::RenderSettings>();
    const platform::Color before = look.fogColor;

    // The running routines are counted first, so the second StartObject can be shown to start no
    // routine of its own.
    const std::size_t routines = world().routines().Count();
    manager->StartObject();
    manager->StartObject();
    EXPECT_EQ(world().routines().Count(), routines + 1);
    EXPECT_TRUE(envs[0]->gameObject().activeSelf());
    EXPECT_FALSE(envs[1]->gameObject().activeSelf());
    // The choice is public at once, and the other environment is switched off; only the fog waits
    // for the scene.
    EXPECT_EQ(EnviromentsManager::currentOptions.min, 10);
    world().StepFrames(5);
    EXPECT_EQ(look.fogColor, before);  // the lobby is still the active scene

    world().scenes().SetActiveScene(world().scenes().GetSceneByName("Field"));
    // Two frames are enough for the waiting routine to notice the new active scene and apply the
    // fog.
    world().StepFrames(2);
    EXPECT_EQ(look.fogColor, envs[0]->enviromentSittings.color);
    EXPECT_EQ(look.fogStartDistance, 10);
    EXPECT_EQ(EnviromentOptions::currentOptions.min, 10);
    // Back at the starting count: the routine ends once the look is applied and does not go on
    // polling.
    EXPECT_EQ(world().routines().Count(), routines);
}

}  // namespace
