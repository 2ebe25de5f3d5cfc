// The registered scenes: the boot scene and every regular level of the first
// region, each built with the objects the level flow finds by type.
#include <gtest/gtest.h>

#include <string>

#include "battle/bastion/enemy_bastion.h"
#include "battle/bastion/player_bastion.h"
#include "content/game_content.h"
#include "framework/camera/camera_follow.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/cross_scene_fader.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/initer.h"
#include "framework/flow/level_manager.h"
#include "framework/flow/loader_manager.h"
#include "framework/levels/levels_regions_data.h"
#include "platform/render/camera.h"
#include "platform/tests/world_fixture.h"
#include "platform/ui/canvas.h"
#include "weapons/bomb/bomb_adder.h"

namespace {

// Loads the registered scenes without playing them and checks that the objects the game flow
// relies on are there. One test looks into the boot scene, one loads each level of the first
// region in turn, and the last walks the level plan by counting wins and only asks whether each
// scene exists. SetUp registers the content first, since the scenes and the plan are both looked
// up through it.
class ContentScenesTest : public platform::testing::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        content::RegisterGameContent(world());
    }
};

TEST_F(ContentScenesTest, BootSceneHoldsTheLoaderWithItsBarAndFader) {
    ASSERT_TRUE(world().scenes().Exists(content::kBootScene));
    world().scenes().LoadScene(content::kBootScene);
    auto* loader = world().FindObjectOfType<Loader::LoaderManager>();
    ASSERT_NE(loader, nullptr);
    EXPECT_TRUE(loader->loadBar);
    EXPECT_TRUE(loader->fader);
    EXPECT_TRUE(loader->gameData);
    EXPECT_TRUE(loader->regions);
}

TEST_F(ContentScenesTest, EveryLevelOfTheFirstRegionIsALevelScene) {
    const auto plan = Template::Scriptable::GameDataObject::GetData()->main.levelsData;
    ASSERT_TRUE(plan);
    // front() on an empty list is undefined, so this has to stop the test and not just report.
    ASSERT_FALSE(plan->regions.empty());
    for (const std::string& name : plan->regions.front().levels) {
        ASSERT_TRUE(world().scenes().Exists(name)) << name;
        world().scenes().LoadScene(name);
        // One frame runs before the checks, so they see the level as it starts to run and not as
        // just built.
        world().Step(1.0f / 60);
        using Template::Managers::GameManager;
        // ASSERT guards what the following lines dereference; plain EXPECT lets the remaining
        // checks of the level still report.
        ASSERT_TRUE(GameManager::Instance) << name;
        EXPECT_NE(GameManager::Instance->GetComponent<Keldrath_Game::Bomb::BombAdder>(), nullptr);
        EXPECT_TRUE(GameManager::Instance->fader) << name;
        ASSERT_TRUE(GameManager::CurrentLevel) << name;
        auto* level = GameManager::CurrentLevel.get();
        // The level hands out its two sides through a general type, so the casts check that the
        // right kind of bastion stands on each side.
        EXPECT_NE(dynamic_cast<Keldrath_Game::Gameplay::Player_Bastion*>(level->Player()), nullptr);
        EXPECT_NE(dynamic_cast<Keldrath_Game::Gameplay::Enemy_Bastion*>(level->Enemy()), nullptr);
        EXPECT_TRUE(level->Player()->enabled());
        // Before the battle only the player's side is enabled; a level that starts with both
        // enabled fails here.
        EXPECT_FALSE(level->Enemy()->enabled());
        EXPECT_TRUE(GameManager::Canvas) << name;
        EXPECT_TRUE(GameManager::Camera) << name;
        ASSERT_TRUE(Template::CameraFollow::Instance) << name;
        EXPECT_EQ(Template::CameraFollow::Instance->cameras.size(), 6u);
        EXPECT_NE(world().FindObjectOfType<Initer>(), nullptr);
    }
}

TEST_F(ContentScenesTest, EveryLevelThePlanLeadsToHasAScene) {
    // From a new save through every level and on: no win leads to a level
    // without a scene (the region's boss).
    const auto plan = Template::Scriptable::GameDataObject::GetData()->main.levelsData;
    ASSERT_TRUE(plan);
    // Blank map data puts the plan at its very beginning, whatever progress it held before.
    plan->SetMapData(mapData{});
    const int levels = content::PlayableLevelCount(world());
    ASSERT_GT(levels, 0);
    // Going three times the playable count checks what follows the last level too: with 10 levels,
    // the scenes after 0 to 29 wins are looked up.
    for (int win = 0; win < 3 * levels; ++win) {
        const std::string scene = plan->GetCurrentLevel();
        ASSERT_TRUE(world().scenes().Exists(scene)) << "after " << win << " wins: " << scene;
        // Stands in for a win: the plan moves on without a battle being played.
        plan->AddLevel();
    }
}

}  // namespace
