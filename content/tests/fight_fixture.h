#pragma once

// Whole levels played through the screen: the start button, drags that aim,
// the enemy's answers, the level end.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "battle/bastion/aim_drag.h"
#include "battle/bastion/bastion_mans.h"
#include "battle/bastion/enemy_bastion.h"
#include "battle/bastion/player_bastion.h"
#include "battle/bastion/trajectory.h"
#include "battle/difficulty/dynamic_difficulty_manager.h"
#include "battle/difficulty/last_life_system_manager.h"
#include "battle/projectiles/arrow.h"
#include "battle/units/arrowman.h"
#include "battle/units/arrowman_data.h"
#include "platform/json/json.h"
#include "content/game_content.h"
#include "content/scenes/level_ballistics.h"
#include "content/templates/level_canvas.h"
#include "framework/tests/lobby_pass.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "framework/level_end/ui_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/tests/world_fixture.h"
#include "services/tests/consent_answers.h"
#include "shop/window/ui_shop_window.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"

namespace fight_testing {

using Keldrath_Game::Gameplay::AimDrag;
using Keldrath_Game::Gameplay::BastionMans;
using Keldrath_Game::Gameplay::Enemy_Bastion;
using Keldrath_Game::Gameplay::Player_Bastion;
using Template::Managers::GameManager;
using Template::Managers::GameStage;
using Template::Managers::LevelManager;

inline constexpr float kFrame = 1.0f / 60;
// Where the drags start: the middle of the screen, clear of the controls.
inline constexpr platform::Vector2 kAnchor{540, 1100};

class FightTest : public platform::testing::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // A returning player: no consent window holds the level.
        services_testing::StoreConsentAnswers(world());
        content::RegisterGameContent(world());
        root = Template::Scriptable::GameDataObject::GetData();
        root->main.startByTap = false;
        // Past the aiming and merge lessons: the first levels wait for the start button.
        root->main.saves->SetPref(Prefs::TutorEnd, true);
        // This process's one launch offer went at an earlier lobby: none
        // holds the input over a level these tests start from the lobby.
        UI::Shop::UIShopWindow::_launchOfferShown = true;
    }
    Template::Scriptable::AbstractSavesDataObject& saves() { return *root->main.saves; }
    // The game closes: a new world reads the files the old one wrote.
    void Restart() {
        RestartWorld();
        content::RegisterGameContent(world());
        root = Template::Scriptable::GameDataObject::GetData();
        root->main.startByTap = false;
        UI::Shop::UIShopWindow::_launchOfferShown = true;
    }
    std::string ActiveScene() {
        auto* s = world().scenes().GetActiveScene();
        return s ? s->name() : std::string();
    }
    template <class Pred>
    bool StepUntil(Pred pred, int maxFrames) {
        for (int i = 0; i < maxFrames && !pred(); ++i) world().Step(kFrame);
        return pred();
    }
    LevelManager& Level() { return *GameManager::CurrentLevel.get(); }
    Player_Bastion& Player() { return *dynamic_cast<Player_Bastion*>(Level().Player()); }
    Enemy_Bastion& Enemy() { return *dynamic_cast<Enemy_Bastion*>(Level().Enemy()); }

    void Tap(platform::Vector2 at) {
        platform::Input& input = world().input();
        input.SetPointer(at);
        input.PressPointer();
        world().Step(kFrame);
        input.ReleasePointer();
        world().Step(kFrame);
    }
    // Loads a level scene and starts its battle with the start button.
    void StartLevel(const std::string& scene) {
        world().scenes().LoadScene(scene);
        world().Step(kFrame);
        ASSERT_TRUE(lobby_testing::PassLobby(world()));
        platform::Transform* start = GameManager::Canvas->transform().Find(content::kStartButtonName);
        ASSERT_NE(start, nullptr);
        world().StepSeconds(0.8f);  // the start button pops in
        lobby_testing::TapThroughFeatureWindows(world(), kAnchor);
        Tap(platform::ui::ScreenCenter(*start->gameObject().GetComponent<platform::RectTransform>()));
        ASSERT_TRUE(StepUntil([&] { return Level().gameStage == LevelManager::GameStage::Game; }, 10));
        // The battle opens with a sweep over the field.
        world().StepSeconds(1.2f);
    }

    // The full-pull force whose arc, from the player's launch point, comes
    // down on the enemy row's middle, at the steeper-than-45-degree side
    // flipped to the flat one when `flat`.
    platform::Vector2 HittingForce() {
        platform::Vector3 to{};
        int n = 0;
        for (auto& m : Enemy().GetMans()->Arrowmans)
            if (m) {
                to = to + m->transform().position();
                ++n;
            }
        return HittingForceAt(to / static_cast<float>(std::max(1, n)));
    }
    // The same for any point of the field.
    platform::Vector2 HittingForceAt(const platform::Vector3& to) {
        Player_Bastion& p = Player();
        p.MoveTrajectoryToCenter();
        const platform::Vector3 from = p.GetTrajectoryOffcet();
        const float g = -platform::Physics::gravity().y;
        const float drop = from.y - to.y;
        const float range = to.x - from.x;
        const auto land = [&](float degrees) {
            const float r = degrees * platform::Mathf::Deg2Rad;
            const platform::Vector2 f{p.maxForce.x * p.XOrt * std::cos(r), p.maxForce.y * p.YOrt * std::sin(r)};
            return content::ballistics::Range(f, drop, g);
        };
        // The range grows with the drag's angle up to the top of the curve; a
        // point nearer than the flattest arc reaches is hit from above it.
        float lo = 25, hi = 45;
        const bool steep = land(lo) > range;
        if (steep) lo = 85;
        for (int i = 0; i < 40; ++i) {
            const float mid = (lo + hi) / 2;
            (land(mid) < range ? lo : hi) = mid;
        }
        const float r = lo * platform::Mathf::Deg2Rad;
        return {p.maxForce.x * p.XOrt * std::cos(r), p.maxForce.y * p.YOrt * std::sin(r)};
    }
    // Presses at the anchor, drags to the offset giving `force`, holds while
    // the aim eases, lets go.
    void DragAndRelease(platform::Vector2 force, float holdSeconds = 1.5f) {
        Player_Bastion& p = Player();
        platform::Input& input = world().input();
        input.SetPointer(kAnchor);
        input.PressPointer();
        world().Step(kFrame);
        input.SetPointer(kAnchor + AimDrag::DragFor(force, p.forceSence, p.XOrt, p.YOrt, p.maxForce) * 1.0001f);
        world().StepSeconds(holdSeconds);
        input.ReleasePointer();
        world().Step(kFrame);
    }
    bool PlayersTurn() { return Level().turn == LevelManager::Turn::Player && !Player().IsThrowed; }
    bool Ended() { return GameManager::GameStage == GameStage::EndWait; }

    std::shared_ptr<Template::Scriptable::GameDataObject> root;
};

}  // namespace fight_testing
