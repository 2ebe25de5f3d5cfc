#pragma once

// A boss level played through its controls: the level's start with a board
// of a few archers, the fight's start, volleys aimed by the camera's turn.

#include <string>

#include "battle/merge/merger.h"
#include "boss/boss_gameplay_boss.h"
#include "boss/boss_gameplay_camera_controller.h"
#include "boss/boss_gameplay_manager.h"
#include "boss/boss_gameplay_player.h"
#include "content/templates/level_canvas.h"
#include "content/tests/fight_fixture.h"
#include "framework/config/e_unit_nation.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/ui/ui_builder.h"

namespace boss_testing {

using fight_testing::kFrame;

class BossFightTest : public fight_testing::FightTest {
protected:
    void LoadFight(const std::string& level) {
        root->logsOptions.logsEnabled = true;
        root->logsOptions.enabledLogs = ELogsType::Error | ELogsType::Warning | ELogsType::Log;
        world().scenes().LoadScene(level);
        world().StepFrames(3, kFrame);
    }
    BossGameplay_Manager& Manager() { return *BossGameplay_Manager::Instance.get(); }
    platform::GameObject* Named(const std::string& name) {
        platform::GameObject* found = nullptr;
        world().ForEachObject([&](platform::GameObject& o) {
            if (!found && o.name == name) found = &o;
        }, false);
        return found;
    }
    // Presses the level's start, then the fight's once it shows.
    void StartFight(int boardLevel = 3) {
        PressFightStart(boardLevel);
        ASSERT_TRUE(Manager()._gameplayStarted);
    }
    void PressFightStart(int boardLevel = 3) {
        ASSERT_TRUE(StepUntil([&] { return Named(content::kStartButtonName) != nullptr; }, 120));
        // The board this level's player brings: a few archers of the region's end.
        auto* board = Keldrath_Game::Merger::Instance.get();
        ASSERT_NE(board, nullptr);
        for (int i = 0; i < 4; ++i) board->AddUnit(true, boardLevel, EUnitNation::NoNation);
        world().StepFrames(10, kFrame);
        ASSERT_TRUE(platform::ui::Click(*Named(content::kStartButtonName)));
        ASSERT_TRUE(StepUntil([&] { return Named("FightButton") != nullptr; }, 400)) << "the fight's start shows";
        ASSERT_TRUE(platform::ui::Click(*Named("FightButton")));
    }
    // One volley aimed straight at a point (the first boss's trunk by default).
    void AimedVolley() {
        BossGameplay_Boss* boss = Manager()._bossGameplayBosses.front().get();
        AimedVolleyAt(boss->GetMiddleSpineTransform()->position());
    }
    void AimedVolleyAt(platform::Vector3 to) {
        BossGameplay_Manager& m = Manager();
        m.StartAimButtonPointerDown();
        platform::Transform* parent = m._bossGameplayCameraController->mainCameraParentTransform();
        const platform::Vector3 from = m._MainPlayer->transform().position();
        parent->SetRotation(platform::Quaternion::LookRotation(to - from));
        m.StartAimButtonPointerUp();
    }
};

}  // namespace boss_testing
