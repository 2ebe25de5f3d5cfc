#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/game_content.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "framework/levels/levels_regions_data.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/core/world.h"
#include "platform/io/files.h"
#include "platform/tests/world_fixture.h"
#include "services/ads/analytics_manager.h"
#include "services/tests/consent_answers.h"

namespace flow_testing {

inline constexpr float kFrame = 1.0f / 60;

// A world with the game's real scenes registered and the root asset loaded.
class FlowTest : public platform::testing::WorldTest {
protected:
    using GameManager = Template::Managers::GameManager;
    using LevelManager = Template::Managers::LevelManager;
    using Stage = Template::Managers::GameStage;

    void SetUp() override {
        WorldTest::SetUp();
        content::RegisterGameContent(world());
        gameData_ = Template::Scriptable::GameDataObject::GetData();
        ASSERT_TRUE(gameData_->main.saves);
        ASSERT_TRUE(gameData_->main.levelsData);
        // The merge phase is entered without a tap unless a test asks for one.
        gameData_->main.startByTap = false;
        // A returning player: no consent window holds the level, and the
        // first levels wait for the start button instead of their lessons.
        services_testing::StoreConsentAnswers(world());
        saves().SetPref(Prefs::TutorEnd, true);
    }

    Template::Scriptable::AbstractSavesDataObject& saves() { return *gameData_->main.saves; }
    Keldrath_Game::Scriptable::LevelsRegionsData& plan() { return *gameData_->main.levelsData; }

    // Loads a level scene at once (outside a frame) and runs its first frame.
    void LoadLevelScene(const std::string& name) {
        world().scenes().LoadScene(name);
        world().Step(kFrame);
        // The consent flow of a returning player ends once the consent
        // platform has started, a few frames in.
        for (int i = 0; i < 30 && AnalyticsManager::Instance && AnalyticsManager::Instance->lockUI; ++i)
            world().Step(kFrame);
    }
    [[nodiscard]] std::string ActiveSceneName() {
        auto* s = world().scenes().GetActiveScene();
        return s ? s->name() : std::string();
    }
    // Steps until the predicate holds or the frame budget runs out.
    template <class Pred>
    bool StepUntil(Pred pred, int maxFrames = 2000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            world().Step(kFrame);
        }
        return pred();
    }

    std::shared_ptr<Template::Scriptable::GameDataObject> gameData_;
};

}  // namespace flow_testing
