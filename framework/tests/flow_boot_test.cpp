// The boot scene: the load bar's curve, the held activation behind the fade,
// and the level loading it relies on.
#include <string>
#include <vector>

#include "flow_fixture.h"
#include "framework/flow/cross_scene_fader.h"
#include "framework/flow/loader_manager.h"
#include "platform/core/async_operation.h"
#include "platform/core/scene.h"
#include "platform/ui/canvas.h"

namespace {

using flow_testing::FlowTest;
using flow_testing::kFrame;

class FlowBootTest : public FlowTest {
protected:
    struct Sample {
        float progressRead = 0;  // the load's progress as the frame began
        float fill = 0;
        float unscaled = 0;
        bool fading = false;
        std::string scene;
    };

    // Boots and samples every frame until the first level is active (and a little after).
    std::vector<Sample> Boot(int extraFrames = 0) {
        world().scenes().LoadScene("Loader");
        auto* loader = world().FindObjectOfType<Loader::LoaderManager>();
        EXPECT_NE(loader, nullptr);
        platform::Ref<Loader::LoaderManager> loaderRef(loader);
        platform::Ref<UI::CrossSceneFader> fader = loader->fader;
        std::vector<Sample> samples;
        int after = -1;
        for (int i = 0; i < 1000 && after != 0; ++i) {
            Sample s;
            s.progressRead = loaderRef && loaderRef->operation ? loaderRef->operation->progress() : 0;
            world().Step(kFrame);
            s.fill = loaderRef ? loaderRef->fill() : samples.back().fill;
            s.unscaled = world().time().unscaledTime;
            s.fading = fader && fader->IsBusy();
            s.scene = ActiveSceneName();
            samples.push_back(s);
            if (after < 0 && s.scene != "Loader") after = extraFrames;
            if (after > 0) --after;
        }
        return samples;
    }
};

TEST_F(FlowBootTest, FirstStartCountsLevelOneAndBootsIntoIt) {
    const auto samples = Boot();
    ASSERT_FALSE(samples.empty());
    EXPECT_EQ(samples.back().scene, "Level 1");
    EXPECT_EQ(saves().GetInt(Prefs::CompletedLevels), 1);
    EXPECT_EQ(GameManager::currentLevelNumber, 1);
    EXPECT_TRUE(Keldrath_Game::Scriptable::LevelsRegionsData::IsLoaded());
    EXPECT_FALSE(world().scenes().IsLoaded("Loader"));
}

TEST_F(FlowBootTest, BarFollowsTheLoadToTheHeldPointThenEasesToItsEnd) {
    const auto samples = Boot();
    // Until a frame reads the held progress the bar shows exactly what it read.
    std::size_t i = 0;
    bool moved = false;
    for (; i < samples.size(); ++i) {
        EXPECT_FLOAT_EQ(samples[i].fill, samples[i].progressRead) << "frame " << i;
        moved |= samples[i].fill > 0;
        if (samples[i].progressRead >= 0.9f) break;
    }
    ASSERT_TRUE(moved);
    ASSERT_LT(i + 1, samples.size());
    // Then each frame closes the gap to 1 by twice the frame time, and the
    // easing stops at the first value of 0.98 or more.
    float prev = samples[i].fill;
    for (++i; i < samples.size() && prev < 0.98f; ++i) {
        EXPECT_NEAR(samples[i].fill, prev + (1 - prev) * 2 * kFrame, 1e-5f) << "frame " << i;
        prev = samples[i].fill;
    }
    EXPECT_GE(prev, 0.98f);
    EXPECT_LT(prev, 0.98f + (1 - 0.98f) * 2 * kFrame + 1e-5f);
    for (; i < samples.size(); ++i) EXPECT_FLOAT_EQ(samples[i].fill, prev);
}

TEST_F(FlowBootTest, LevelActivatesHalfASecondOfRealTimeAfterTheFadeStarts) {
    // Slowed game time must not stretch the wait before activation.
    world().time().timeScale = 0.5f;
    const auto samples = Boot();
    const auto fadeStart = std::find_if(samples.begin(), samples.end(), [](const Sample& s) { return s.fading; });
    const auto active = std::find_if(samples.begin(), samples.end(), [](const Sample& s) { return s.scene == "Level 1"; });
    ASSERT_NE(fadeStart, samples.end());
    ASSERT_NE(active, samples.end());
    const float waited = active->unscaled - fadeStart->unscaled;
    // Half a second of real time, to the frame (slowed game time would make it a whole second).
    EXPECT_NEAR(waited, 0.5f, 1.5f * kFrame);
}

TEST_F(FlowBootTest, BootFaderFadesOutInTheLevelAndRemovesItself) {
    (void)Boot();
    // Only the level's own fader is left once the boot fader has faded out.
    ASSERT_TRUE(StepUntil([&] { return world().FindObjectsOfType<UI::CrossSceneFader>(true).size() == 1; }, 120));
    auto* remaining = world().FindObjectsOfType<UI::CrossSceneFader>(true).front();
    EXPECT_EQ(remaining->gameObject().scene(), world().scenes().GetSceneByName("Level 1"));
    EXPECT_FALSE(remaining->IsBusy());
}

// A save naming a level without a scene (here a region's boss level, after its
// ten regular levels) boots into the saved region's first level, else the first
// level of all, and the save keeps its progress.
class FlowBootMissingSceneTest : public FlowBootTest {
protected:
    // The region's boss has no scene; nor, with `noLevels`, have its levels.
    void UnbuiltBoss(int region, bool noLevels) {
        auto& r = Template::Scriptable::GameDataObject::GetData()->main.levelsData->regions[static_cast<std::size_t>(region)];
        r.haveBoss = true;
        r.bossLevel = "Level Boss Unbuilt";
        if (noLevels)
            for (std::size_t i = 0; i < r.levels.size(); ++i) r.levels[i] = "Unbuilt " + std::to_string(i + 1);
    }
    void BootIntoRegionsBossLevel(int region) {
        mapData progress;
        progress.curRegionNumber = region;
        progress.curLevelNumber = 10;
        progress.openRegions = {0, 1};
        saves().SetPref(Prefs::MapData, Keldrath_Game::Scriptable::LevelsRegionsData::MapDataToJson(progress));
        const auto samples = Boot();
        ASSERT_FALSE(samples.empty());
        scene = samples.back().scene;
        EXPECT_EQ(Keldrath_Game::Scriptable::LevelsRegionsData::GetData().curLevelNumber, 10);
        EXPECT_EQ(Keldrath_Game::Scriptable::LevelsRegionsData::GetData().curRegionNumber, region);
        EXPECT_TRUE(world().log().Contains("is not available"));
    }
    std::string scene;
};

TEST_F(FlowBootMissingSceneTest, BootsTheSavedRegionsFirstLevel) {
    world().scenes().Register("Level 11", [](platform::Scene& s) { s.CreateObject("Eleven"); });
    UnbuiltBoss(1, false);
    BootIntoRegionsBossLevel(1);
    EXPECT_EQ(scene, "Level 11");
}

TEST_F(FlowBootMissingSceneTest, BootsTheFirstLevelWhenTheRegionHasNoScene) {
    UnbuiltBoss(1, true);
    BootIntoRegionsBossLevel(1);
    EXPECT_EQ(scene, "Level 1");
}

TEST_F(FlowBootTest, BackgroundLoadNeverUsesTheFader) {
    LoadLevelScene("Level 1");
    UI::CrossSceneFader* fader = GameManager::Instance->Fader();
    ASSERT_NE(fader, nullptr);
    auto op = GameManager::LoadLevel(gameData_, true, fader);
    ASSERT_NE(op, nullptr);
    EXPECT_FALSE(fader->IsBusy());
    world().StepFrames(10);
    EXPECT_TRUE(op->isDone());
}

TEST_F(FlowBootTest, LoadLevelWithoutSaveStoreDoesNothing) {
    auto bare = std::make_shared<Template::Scriptable::GameDataObject>();
    EXPECT_EQ(GameManager::LoadLevel(bare, true, nullptr), nullptr);
    EXPECT_EQ(GameManager::currentLevelNumber, 0);
}

}  // namespace
