/*
 * Runs a level scene of the real content inside a test world. SetUp registers the content, keeps
 * the shared game data and builds the scripted player; Start then loads a scene and steps until
 * the board can be used. The board helpers go through the Merger singleton, so a test calls Start
 * before them. Calling Start again on the same saves acts as a restart.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "battle/merge/merger.h"
#include "battle/merge/save_load.h"
#include "battle/units/arrowman_data.h"
#include "content/game_content.h"
#include "content/testing/scripted_player.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/core/world.h"
#include "platform/tests/world_fixture.h"
#include "services/tests/consent_answers.h"

namespace merge_testing {

using Keldrath_Game::Merger;
using Keldrath_Game::SaveLoad;
using Keldrath_Game::Gameplay::ArrowmanData;
using platform::Vector2Int;

// A level scene of the real content, played through the scripted player.
class MergeTest : public platform::testing::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // A returning player: no consent window holds the level.
        services_testing::StoreConsentAnswers(world());
        content::RegisterGameContent(world());
        data_ = Template::Scriptable::GameDataObject::GetData();
        // saves() dereferences this pointer, and a fatal failure in SetUp keeps the test body from
        // running.
        ASSERT_TRUE(data_->main.saves);
        data_->main.startByTap = false;
        player_ = std::make_unique<content::testing::ScriptedPlayer>(world());
    }

    Template::Scriptable::AbstractSavesDataObject& saves() { return *data_->main.saves; }
    content::testing::ScriptedPlayer& player() { return *player_; }
    Merger& board() { return *Merger::Instance; }

    // Loads the scene and steps until the merge phase waits for the player
    // and the board record is rebuilt.
    void Start(const std::string& scene = "Level 3") {
        world().scenes().LoadScene(scene);
        ASSERT_TRUE(player().StepUntil(
            [] {
                // The instances are tested for null first, because this runs on frames where the
                // scene may not have created them yet.
                return Merger::Instance && SaveLoad::Instance && SaveLoad::Instance->IsLoaded() &&
                       Template::Managers::GameManager::GameStage == Template::Managers::GameStage::StartWait;
            },
            300));
        player().Step(2);
    }

    // Linear search that skips empty entries and gives null for a free cell, so callers check the
    // result before using it.
    ArrowmanData* At(Vector2Int cell) {
        for (const auto& u : board().unitPoses)
            if (u && u->pos == cell) return u.get();
        return nullptr;
    }
    // Replaces the board by these archers (level, nation, cell) through the save.
    void Place(Vector2Int cell, int level, EUnitNation nation = EUnitNation::NoNation) {
        const auto* tmpl = data_->GetUnit(level, nation, false);
        ASSERT_NE(tmpl, nullptr);
        const float size = board().CellSize();
        // The cell's y becomes the world's z: with a cell size of 2, cell (1, 3) lands at (2, 0,
        // 6).
        board().CreateData(*tmpl, {cell.x * size, 0, cell.y * size}, platform::Quaternion::Identity(),
                           *board().BoardRoot(), cell, false, false);
    }
    // Objects are destroyed before the lists are cleared, since the lists are the way to reach
    // them. The tests call Save afterwards to write the empty board.
    void ClearBoard() {
        for (const auto& u : board().startArrowmans)
            if (u) world().DestroyImmediate(&u->gameObject());
        for (const auto& u : board().unitPoses)
            if (u) world().DestroyImmediate(&u->gameObject());
        board().unitPoses.clear();
        board().startArrowmans.clear();
    }
    [[nodiscard]] std::string SavedText() { return saves().GetString(Prefs::Saves); }

    std::shared_ptr<Template::Scriptable::GameDataObject> data_;
    std::unique_ptr<content::testing::ScriptedPlayer> player_;
};

}  // namespace merge_testing
