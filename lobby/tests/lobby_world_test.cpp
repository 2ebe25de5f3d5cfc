// The lobby's world: a tap selects the figure under it unless an interface
// raycaster takes it or the camera is off; the income chest's figure follows
// the chest's content.
#include "lobby/world/lobby_selection_manager.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/layer_mask.h"
#include "platform/render/camera.h"
#include "platform/tests/world_fixture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"

namespace {

using Lobby::Lobby_SelectionManager;

class LobbyWorldTest : public platform::testing::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        platform::GameObject& cam = world().CreateObject("LobbyCamera");
        camera = cam.AddComponent<platform::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 10;
        cam.transform().SetPosition({0, 1000, -20});
        platform::GameObject& chest = world().CreateObject("LobbyChest");
        chest.transform().SetPosition({-3, 1000, 0});
        chest.AddComponent<platform::BoxCollider>()->SetSize({1.5f, 1.5f, 1});
        chest.layer = platform::LayerMask::NameToLayer("LobbyView");
        figure = &chest;
        // Another layer's figure right of it: not tappable here.
        platform::GameObject& other = world().CreateObject("Other");
        other.transform().SetPosition({3, 1000, 0});
        other.AddComponent<platform::BoxCollider>()->SetSize({1.5f, 1.5f, 1});
        selection = world().CreateObject("Selection").AddComponent<Lobby_SelectionManager>();
        selection->camera = camera;
        selection->mask = 1 << platform::LayerMask::NameToLayer("LobbyView");
        selection->Init();
        world().Step(1.0f / 60);
    }
    platform::Vector2 ScreenOf(platform::Vector3 p) const {
        const platform::Vector3 s = camera->WorldToScreenPoint(p);
        return {s.x, s.y};
    }

    platform::Camera* camera = nullptr;
    platform::GameObject* figure = nullptr;
    Lobby_SelectionManager* selection = nullptr;
};

TEST_F(LobbyWorldTest, ATapSelectsTheFigureUnderItUnlessAWindowOrTheCameraTakesIt) {
    const platform::Vector2 onChest = ScreenOf({-3, 1000, 0});
    EXPECT_EQ(selection->Pick(onChest), figure);
    EXPECT_EQ(selection->Pick(ScreenOf({3, 1000, 0})), nullptr) << "not on the lobby's layer";
    EXPECT_EQ(selection->Pick(ScreenOf({0, 1000, 0})), nullptr) << "nothing there";

    // A window's panel over the chest blocks the tap; closed, it no longer does.
    platform::Canvas& canvas = platform::ui::CreateCanvas("Window", 6);
    auto* raycaster = canvas.gameObject().GetComponent<platform::GraphicRaycaster>();
    ASSERT_NE(raycaster, nullptr);
    platform::RectTransform& panel = platform::ui::CreateRect("Panel", canvas.rectTransform(), {}, {5000, 5000});
    panel.gameObject().AddComponent<platform::Image>();
    selection->AddRaycaster(raycaster);
    selection->AddRaycaster(raycaster);
    EXPECT_EQ(selection->raycasters.size(), 1u);
    world().Step(1.0f / 60);
    EXPECT_EQ(selection->Pick(onChest), nullptr);
    canvas.gameObject().SetActive(false);
    EXPECT_EQ(selection->Pick(onChest), figure);

    // The lobby's camera off (the level shows): no selection.
    camera->SetEnabled(false);
    EXPECT_EQ(selection->Pick(onChest), nullptr);
}

}  // namespace
