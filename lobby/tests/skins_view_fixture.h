// The skins' tower view and the build window over a skins manager with a
// few plain skins: towers ten high, a camera pivot, two hammers, a save
// store of the world's game data.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/audio/audio_manager.h"
#include "framework/audio/sound_so.h"
#include "framework/config/game_data_object.h"
#include "framework/config/skin_object.h"
#include "framework/flow/game_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "lobby/skins/bastion_skins_manager.h"
#include "lobby/skins/hammer.h"
#include "lobby/skins/skin_view_disolver.h"
#include "lobby/skins/skin_view_manager.h"
#include "lobby/skins/skin_view_tower_pulser.h"
#include "lobby/skins/skins_build.h"
#include "lobby/skins/skins_camera_rotate.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/tests/world_fixture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer_event_data.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace skins_testing {

using Keldrath_Game::BastionSkinsManager;
using Keldrath_Game::Scriptable::SkinObject;
using Keldrath_Game::UI::Skins::SkinsBuild;

// The step used by Frames unless a test passes its own.
constexpr float kFrame = 1.0f / 60;
// The tower body is scaled to this height and centred at half of it, so a body one unit high ends
// up reaching from 0 to 10 above its root.
constexpr float kTowerHeight = 10;

// Store puts a record in the saves, Skins makes the manager that reads it on LoadSkins, and View
// and Build add the two windows' parts. The world owns what they return, so a test that needs a
// second set destroys the first one and steps a frame.
class SkinsViewTest : public platform::testing::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The game data is a static, so it is fetched anew for each test, and the saves are taken
        // from it. A test that restarts the world must repeat both lines before it uses a helper
        // again.
        Template::Managers::GameManager::GameData = Template::Scriptable::GameDataObject::GetData();
        saves = Template::Managers::GameManager::GameData->main.saves;
        wall = std::make_shared<platform::Material>("Standard", "Wall");
    }

    // Skins Skin0.. with towers "Tower0".., each `bricks` to build; those
    // in `hidden` never offered. Their towers share the wall material.
    BastionSkinsManager& Skins(int count, int bricks = 100, std::vector<int> hidden = {}) {
        for (int i = 0; i < count; ++i) {
            const std::string name = "Tower" + std::to_string(i);
            // A test may call Skins several times in one world, so a template already there is
            // kept. The builder reads the wall material through the fixture at the time a tower is
            // made.
            if (!world().templates().Find(name))
                world().templates().Register(name, [this](platform::GameObject& root) {
                    platform::GameObject& body = root.world().CreateObject("Body", &root.transform());
                    body.transform().SetLocalPosition({0, kTowerHeight / 2, 0});
                    body.transform().SetLocalScale({2, kTowerHeight, 2});
                    body.AddComponent<platform::MeshRenderer>()->SetSharedMaterial(wall);
                });
        }
        auto* m = world().CreateObject("PlayerBastion").AddComponent<BastionSkinsManager>();
        for (int i = 0; i < count; ++i) {
            auto skin = std::make_shared<SkinObject>();
            skin->name = "Skin" + std::to_string(i);
            skin->tower.tower = "Tower" + std::to_string(i);
            skin->bricksToOpen = bricks;
            // True as soon as one entry matches: with 4 and 5 hidden, skin 4 is set by the first
            // and keeps it past the second. Numbers outside the list hide nothing.
            for (int h : hidden) skin->hided = skin->hided || h == i;
            m->skinsList.push_back(skin);
        }
        return *m;
    }

    // The "SkinsView" scene's parts, the view switched off as at its start.
    SkinsView::SkinViewManager& View() {
        platform::GameObject& root = world().CreateObject("SkinsView");
        // Stays off until the view, camera, hammers, disolver and pulser all point at each other,
        // since several of these links can only be set once both ends exist.
        root.SetActive(false);
        // Far from the origin, so a child at local x 0 stands at 5000 in the world; local and
        // world positions cannot be taken for one another here.
        root.transform().SetPosition({5000, 0, 0});
        auto* view = root.AddComponent<SkinsView::SkinViewManager>();
        view->towerHolder = &world().CreateObject("Towers", &root.transform()).transform();
        view->shadowReference = std::make_shared<platform::Material>("Ghost", "Ghost");
        view->disolveReference = std::make_shared<platform::Material>("Dissolve", "Dissolve");
        platform::GameObject& pivot = world().CreateObject("Pivot", &root.transform());
        auto* rotate = pivot.AddComponent<SkinsView::SkinsCameraRotate>();
        platform::GameObject& lens = world().CreateObject("Camera", &pivot.transform());
        rotate->camera = lens.AddComponent<platform::Camera>();
        rotate->manager = view;
        view->camera = rotate;
        auto* disolver = root.AddComponent<SkinsView::SkinViewDisolver>();
        disolver->manager = view;
        disolver->plane = &world().CreateObject("Plane", &root.transform()).transform();
        // Each hammer is known from two sides: it points at the view itself, and the disolver
        // holds its transform.
        for (int i = 0; i < 2; ++i) {
            platform::GameObject& h = world().CreateObject("Hammer" + std::to_string(i), &root.transform());
            h.AddComponent<SkinsView::Hammer>()->manager = view;
            disolver->hammers.emplace_back(&h.transform());
        }
        view->disolver = disolver;
        auto* pulser = root.AddComponent<SkinsView::SkinViewTowerPulser>();
        pulser->manager = view;
        view->pulser = pulser;
        root.SetActive(true);
        return *view;
    }

    // The build part of the skins window: the button, the count, the
    // remaining bricks under their holder and the apply button.
    SkinsBuild& Build(float cooldown = 0.1f) {
        platform::Canvas& canvas = platform::ui::CreateCanvas("SkinsCanvas");
        platform::RectTransform& ui = canvas.rectTransform();
        ui.gameObject().SetActive(false);
        auto* build = ui.gameObject().AddComponent<SkinsBuild>();
        // Set while the canvas is still off. At the default 0.1 s a button held for one second
        // gives ten steps at most.
        build->cooldown = cooldown;
        build->button = &platform::ui::CreateRect("BuildButton", ui);
        build->applySkinButton = &platform::ui::CreateRect("ApplySkinButton", ui);
        build->text = platform::ui::CreateRect("Bricks", ui).gameObject().AddComponent<platform::Text>();
        platform::RectTransform& holder = platform::ui::CreateRect("Remaining", ui);
        // Sits one level deeper than the other parts, so switching the holder off takes the count
        // with it.
        build->remaningBlocks = platform::ui::CreateRect("RemainingCount", holder).gameObject().AddComponent<platform::Text>();
        ui.gameObject().SetActive(true);
        return *build;
    }

    // Only the id is filled in. It is what tells fingers apart, so a press and its release must
    // carry the same one.
    static platform::PointerEventData Finger(int id) {
        platform::PointerEventData data;
        data.pointerId = id;
        return data;
    }
    // Stopping half a frame early keeps rounding in the sum from adding a step: 0.5 s at 60 frames
    // takes 30 steps, the last at t = 29/60. A time that is no whole number of frames goes to the
    // nearest count.
    void Frames(float seconds, float frame = kFrame) {
        for (float t = 0; t < seconds - frame / 2; t += frame) world().Step(frame);
    }
    // Has to come before LoadSkins for the manager to see it. The text is stored unchecked, so a
    // test can also hand in a damaged record.
    void Store(const std::string& opened, const std::string& build) {
        (void)saves->SetPref(Prefs::OpenedSkins, PrefValue(opened));
        (void)saves->SetPref(Prefs::PlayerBuildSkins, PrefValue(build));
    }
    // The build record with `bricks` in hand and the target's bricks laid.
    static std::string Record(int target, int bricks, int laid) {
        // Record(1, 30, 90) means target 1, 30 bricks in hand and a single entry, tower 1 with 90
        // laid. A test that needs entries for further towers writes its own text.
        return R"({"lastBuildSkin":)" + std::to_string(target) + R"(,"bricksCount":)" + std::to_string(bricks) +
               R"(,"builds":[{"towerID":)" + std::to_string(target) + R"(,"bricks":)" + std::to_string(laid) + "}]}";
    }
    // A sound service with the built-in table, built inactive as the game does.
    audioManager& Audio() {
        platform::GameObject& object = world().CreateObject("Audio");
        object.SetActive(false);
        auto* service = object.AddComponent<audioManager>();
        // A plain pointer: the fixture's share of the store has to outlast the service.
        service->saves = saves.get();
        object.SetActive(true);
        return *service;
    }

    // The store that the helpers write and the tests read. It belongs to the current game data and
    // must be replaced after a restart.
    std::shared_ptr<Template::Scriptable::AbstractSavesDataObject> saves;
    // One material object for all the tower bodies.
    std::shared_ptr<platform::Material> wall;
};

}  // namespace skins_testing
