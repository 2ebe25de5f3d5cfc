// The small components scenes put on objects: a camera's depth textures and
// post effect, an effect scaled with its particle sizes, the options
// buttons' spacing by the device's platform.
#include <gtest/gtest.h>

#include <memory>

#include "lobby/skins/skins_renderer_texture_resizer.h"
#include "lobby/visual/options_buttons_grid_space.h"
#include "lobby/visual/particle_size_scaler.h"
#include "lobby/visual/render_depth.h"
#include "lobby/visual/render_depth_map.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/io/device.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/particle_system.h"
#include "platform/tests/world_fixture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"

namespace {

class VisualComponentsTest : public platform::testing::WorldTest {};

// Two systems under the effect, one without its size module: both shrink
// with the object, only the one with the module has its multipliers set.
TEST_F(VisualComponentsTest, AnEffectScaledTakesItsParticleSizesAlong) {
    platform::GameObject& effect = world().CreateObject("Effect");
    // The scaler is added before the particle systems exist, so SetScale has to reach children
    // that came later; a list gathered when the component was added would miss them.
    auto* scaler = effect.AddComponent<ParticleSizeScaler>();
    auto* sized = world().CreateObject("Sparks", &effect.transform()).AddComponent<platform::ParticleSystem>();
    sized->sizeOverLifetime.enabled = true;
    auto* plain = world().CreateObject("Smoke", &effect.transform()).AddComponent<platform::ParticleSystem>();
    scaler->SetScale(0.5f);
    EXPECT_EQ(effect.transform().localScale(), (platform::Vector3{0.5f, 0.5f, 0.5f}));
    // lossyScale is the scale in the world: a child left at 1 under a parent at 0.5 comes to 0.5,
    // with or without the module.
    EXPECT_FLOAT_EQ(sized->transform().lossyScale().x, 0.5f);
    EXPECT_FLOAT_EQ(plain->transform().lossyScale().x, 0.5f);
    for (float m : {sized->sizeOverLifetime.xMultiplier, sized->sizeOverLifetime.yMultiplier,
                    sized->sizeOverLifetime.zMultiplier, sized->sizeOverLifetime.sizeMultiplier})
        EXPECT_FLOAT_EQ(m, 0.5f);
    // The module is off here, so its multipliers must keep their starting 1 although the object
    // itself shrank.
    EXPECT_FLOAT_EQ(plain->sizeOverLifetime.xMultiplier, 1);
    EXPECT_FLOAT_EQ(plain->sizeOverLifetime.sizeMultiplier, 1);
}

TEST_F(VisualComponentsTest, DepthTexturesAndThePostEffectAreAskedOfTheirCameras) {
    platform::GameObject& lens = world().CreateObject("Main Camera");
    lens.tag = "MainCamera";
    auto* main = lens.AddComponent<platform::Camera>();
    platform::GameObject& other = world().CreateObject("ViewCamera");
    auto* view = other.AddComponent<platform::Camera>();
    // No frame is stepped before the checks below, so the component must set its camera's mode as
    // soon as it is added. The main camera's 0 shows that the request stays with the camera on the
    // same object.
    other.AddComponent<RenderDepth>();
    // The modes are bits that can be combined, so the test masks out the one it wants instead of
    // comparing the whole value.
    EXPECT_NE(view->depthTextureMode & static_cast<int>(platform::DepthTextureMode::DepthNormals), 0);
    EXPECT_EQ(main->depthTextureMode, 0);

    // This object has no camera of its own, so the component has to find the main one. Its
    // material is assigned after it is added, which is why a frame must run before the camera is
    // checked.
    auto* map = world().CreateObject("Effect").AddComponent<RenderDepthMap>();
    map->mat = std::make_shared<platform::Material>("DepthCopy", "Depth copy");
    world().Step(1.0f / 60);
    EXPECT_NE(main->depthTextureMode & static_cast<int>(platform::DepthTextureMode::Depth), 0);
    EXPECT_EQ(main->postEffect, map->mat);
    EXPECT_FALSE(view->postEffect);
}

TEST_F(VisualComponentsTest, TheOptionsButtonsStandCloserOnIosOnly) {
    struct Case {
        const char* platform;
        float spacing;
    } cases[] = {{"IPhonePlayer", 3}, {"Android", 24}, {"WindowsPlayer", 24}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.platform);
        // Set before the grid is activated below, since the component picks its spacing then.
        world().device().platform = c.platform;
        platform::GameObject& grid = world().CreateObject("OptionsButtons");
        // The object stays inactive while it is put together, so the component does not start
        // before `_verticalLayoutGroup` is assigned; activating it afterwards sets it going.
        grid.SetActive(false);
        auto* group = grid.AddComponent<platform::VerticalLayoutGroup>();
        // Starting from 24 makes the Android and Windows cases prove that the spacing is left
        // alone, while iOS must bring it down to 3.
        group->spacing = 24;
        grid.AddComponent<OptionsButtonsGridSpace>()->_verticalLayoutGroup = group;
        grid.SetActive(true);
        EXPECT_FLOAT_EQ(group->spacing, c.spacing);
    }
}

}  // namespace


namespace {

// The preview's texture is the size the rectangle takes on the screen, in
// whole pixels, and the camera lets go of it when the resizer goes.
TEST_F(VisualComponentsTest, ThePreviewTextureTakesTheRectanglesScreenSize) {
    platform::RectTransform& ui = platform::ui::CreateCanvas("Preview").rectTransform();
    // The odd sizes bring out the rounding: at half scale 301 by 199 is 150.5 by 99.5, which must
    // be cut down to 150 by 99, not rounded up to 151 by 100.
    platform::RectTransform& rect = platform::ui::CreateRect("Card", ui, {}, {301, 199});
    rect.transform().SetLocalScale({0.5f, 0.5f, 1});
    auto* image = rect.gameObject().AddComponent<platform::RawImage>();
    auto* camera = world().CreateObject("PreviewCamera").AddComponent<platform::Camera>();
    auto* resizer = rect.gameObject().AddComponent<Keldrath_Game::UI::Skins::SkinsRendererTextureResizer>();
    resizer->previewRect = &rect;
    resizer->camera = camera;
    resizer->image = image;
    // The resizer's three references are assigned before this frame, which is when it makes the
    // texture and hands it to the camera and the image.
    world().Step(1.0f / 60);
    ASSERT_NE(resizer->Texture(), nullptr);
    EXPECT_EQ(resizer->Texture()->width, 150);
    EXPECT_EQ(resizer->Texture()->height, 99);
    EXPECT_EQ(resizer->Texture()->depth, 24);
    EXPECT_EQ(camera->targetTexture, resizer->Texture());
    EXPECT_FALSE(image->texture.empty());
    // The camera is on another object and outlives the resizer, so it must not keep the texture as
    // its target. The frame after this lets the destruction take effect before the check.
    platform::Destroy(resizer);
    world().Step(1.0f / 60);
    EXPECT_EQ(camera->targetTexture, nullptr);
}

}  // namespace
