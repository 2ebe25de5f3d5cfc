// The desktop back end draws what the render and UI models hold: a camera's
// clear colour, a box in its material's colour, a UI image and a text.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/inline_sprites.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "platform/window/png_file.h"
#include "platform/window/tests/window_fixture.h"
#include "platform/window/window_run.h"

namespace platform {
namespace {

class WindowDrawingTest : public testing::WindowTest {
protected:
    // A camera looking down +Z at a red box, a green image bottom-left and a white text top-left.
    void BuildScene() {
        GameObject& cam = world().CreateObject("Camera");
        cam.tag = "MainCamera";
        camera_ = cam.AddComponent<Camera>();
        camera_->clearFlags = CameraClearFlags::SolidColor;
        camera_->backgroundColor = {0, 0, 1, 1};
        cam.transform().SetPosition({0, 0, -10});

        GameObject& sun = world().CreateObject("Sun");
        sun.AddComponent<Light>();
        sun.transform().SetRotation(Quaternion::Euler(30, 20, 0));

        GameObject& box = world().CreateObject("Box");
        box.transform().SetPosition({1, 1, 0});
        auto* r = box.AddComponent<MeshRenderer>();
        auto material = std::make_shared<Material>();
        material->SetColor({1, 0, 0, 1});
        r->SetSharedMaterial(material);

        Canvas& canvas = ui::CreateCanvas("Canvas");
        canvas.GetComponent<CanvasScaler>()->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
        RectTransform& imageRect = ui::CreateRect("Image", canvas.rectTransform(), {}, {100, 80});
        imageRect.SetAnchors({0, 0}, {0, 0});
        imageRect.SetPivot({0, 0});
        imageRect.SetAnchoredPosition({20, 30});
        image_ = imageRect.gameObject().AddComponent<Image>();
        image_->color = {0, 1, 0, 1};

        RectTransform& textRect = ui::CreateRect("Label", canvas.rectTransform(), {}, {300, 60});
        textRect.SetAnchors({0, 1}, {0, 1});
        textRect.SetPivot({0, 1});
        textRect.SetAnchoredPosition({10, -10});
        text_ = textRect.gameObject().AddComponent<Text>("Keldrath <b>wins</b>");
        text_->fontSize = 40;
        text_->color = {1, 1, 1, 1};
    }

    Camera* camera_ = nullptr;
    Image* image_ = nullptr;
    Text* text_ = nullptr;
};

TEST_F(WindowDrawingTest, ScreenshotShowsBoxImageTextAndClearColour) {
    OpenWindow(540, 960);
    BuildScene();
    Frame();

    const Vector3 centre = camera_->WorldToScreenPoint({1, 1, 0});
    const std::uint8_t* box = Pixel(centre.x, centre.y);
    EXPECT_GT(box[0], 60) << "box centre at " << centre.x << "," << centre.y;
    EXPECT_LT(box[1], 10);
    EXPECT_LT(box[2], 10);

    const std::uint8_t* inImage = Pixel(70, 70);
    EXPECT_EQ(inImage[0], 0);
    EXPECT_EQ(inImage[1], 255);
    EXPECT_EQ(inImage[2], 0);

    const std::uint8_t* outside = Pixel(400, 200);
    EXPECT_EQ(outside[0], 0);
    EXPECT_EQ(outside[1], 0);
    EXPECT_EQ(outside[2], 255);

    // Some pixels of the label's rectangle are the text's white over the blue.
    int textPixels = 0;
    for (int y = 960 - 70; y < 960 - 10; ++y)
        for (int x = 10; x < 310; ++x)
            if (const std::uint8_t* p = Pixel(static_cast<float>(x), static_cast<float>(y)); p[0] > 128 && p[1] > 128)
                ++textPixels;
    EXPECT_GT(textPixels, 100);

    // And the same frame goes to a PNG file.
    const auto file = dataDir_ / "shot.png";
    ASSERT_TRUE(window_->SaveScreenshot(file)) << window_->error();
    Picture read;
    std::string error;
    ASSERT_TRUE(ReadPng(file, read, error)) << error;
    EXPECT_EQ(read.width, 540);
    EXPECT_EQ(read.height, 960);
    EXPECT_TRUE(std::equal(read.rgba.begin(), read.rgba.end(), picture_.rgba.begin()));
}

// A <sprite=N> tag draws the glyph the game named for N, in the label's
// colour; a tag nobody named draws nothing.
TEST_F(WindowDrawingTest, ASpriteTagDrawsItsNamedGlyphAndAnUnnamedOneNothing) {
    OpenWindow(540, 960);
    BuildScene();
    const auto lit = [&] {
        Frame();
        int n = 0;
        for (int y = 960 - 70; y < 960 - 10; ++y)
            for (int x = 10; x < 310; ++x)
                if (const std::uint8_t* p = Pixel(static_cast<float>(x), static_cast<float>(y)); p[0] > 128 && p[1] > 128)
                    ++n;
        return n;
    };
    text_->SetText("<sprite=5>");
    InlineSprites::Clear();
    EXPECT_EQ(lit(), 0);
    InlineSprites::Set(5, {"\u25C6"});
    EXPECT_GT(lit(), 100);
    text_->SetText("<sprite=6>");
    EXPECT_EQ(lit(), 0);
    InlineSprites::Clear();
    EXPECT_EQ(InlineSprites::IndexOf("sprite=12"), 12);
    EXPECT_EQ(InlineSprites::IndexOf("sprite index=3"), 3);
    EXPECT_EQ(InlineSprites::IndexOf("size=12"), std::nullopt);
}

TEST_F(WindowDrawingTest, FillAmountAndCanvasGroupAlphaShowInThePicture) {
    OpenWindow(540, 960);
    BuildScene();
    image_->type = Image::Type::Filled;
    image_->fillMethod = Image::FillMethod::Horizontal;
    image_->SetFillAmount(0.5f);
    Frame();
    // The image spans x 20..120: the left half is filled, the right half shows the clear colour.
    EXPECT_EQ(Pixel(40, 70)[1], 255);
    EXPECT_EQ(Pixel(100, 70)[1], 0);
    EXPECT_EQ(Pixel(100, 70)[2], 255);

    image_->SetAlpha(0.5f);
    image_->SetFillAmount(1);
    Frame();
    const std::uint8_t* blended = Pixel(70, 70);
    EXPECT_NEAR(blended[1], 128, 3);
    EXPECT_NEAR(blended[2], 128, 3);
}

TEST_F(WindowDrawingTest, ResizingTheWindowResizesTheScreenTheUiLaysOutFor) {
    OpenWindow(540, 960);
    BuildScene();
    Frame();
    EXPECT_EQ(world().input().screenWidth(), 540);
    EXPECT_EQ(world().input().screenHeight(), 960);

    SDL_SetWindowSize(window_->handle(), 400, 600);
    for (int i = 0; i < 30 && world().input().screenWidth() != 400; ++i) {
        SDL_Delay(10);
        Frame();
    }
    Frame();
    EXPECT_EQ(world().input().screenWidth(), 400);
    EXPECT_EQ(world().input().screenHeight(), 600);
    EXPECT_EQ(picture_.width, 400);
    EXPECT_EQ(picture_.height, 600);
    // The root canvas follows the screen; the label anchored to the top-left moved with the top edge.
    Canvas* canvas = image_->canvas();
    ASSERT_NE(canvas, nullptr);
    EXPECT_FLOAT_EQ(canvas->rectTransform().rect().width, 400);
    EXPECT_FLOAT_EQ(canvas->rectTransform().rect().height, 600);
    EXPECT_NEAR(text_->rectTransform()->GetWorldCorners()[1].y, 590, 0.5f);
}

TEST_F(WindowDrawingTest, MouseButtonBecomesTheFirstTouch) {
    OpenWindow(540, 960);
    BuildScene();
    Frame();
    PushClick({200, 300}, true);
    Frame();
    ASSERT_EQ(world().input().touchCount(), 1);
    EXPECT_EQ(world().input().GetTouch(0).phase, TouchPhase::Began);
    EXPECT_NEAR(world().input().GetTouch(0).position.x, 200, 1);
    EXPECT_NEAR(world().input().GetTouch(0).position.y, 300, 1);
    PushClick({200, 300}, false);
    // The display may slip a pointer motion in first (the pointer entering the new window); the input
    // hands out one finger event a frame, so the release shows a frame later then.
    Frame();
    for (int i = 0; i < 3 && world().input().touchCount() == 1 &&
                    world().input().GetTouch(0).phase != TouchPhase::Ended; ++i)
        Frame();
    ASSERT_EQ(world().input().touchCount(), 1);
    EXPECT_EQ(world().input().GetTouch(0).phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(world().input().touchCount(), 0);
}

TEST_F(WindowDrawingTest, RunWritesTheLastFrameAndStopsAtTheFrameCount) {
    OpenWindow(270, 480);
    BuildScene();
    WindowRunOptions options;
    options.frames = 5;
    options.fixedFrameTime = 1.0 / 60;
    options.targetFps = 0;
    options.screenshot = dataDir_ / "run.png";
    long hooked = 0;
    WindowRunStats stats;
    EXPECT_EQ(RunWindow(world(), *window_, options, [&](World&, long frame) { return ++hooked, frame < 100; },
                        &stats),
              0);
    EXPECT_EQ(stats.frames, 5);
    EXPECT_EQ(hooked, 5);
    EXPECT_EQ(world().time().frameCount, 5);
    Picture read;
    std::string error;
    ASSERT_TRUE(ReadPng(options.screenshot, read, error)) << error;
    EXPECT_EQ(read.width, 270);

    // An unwritable picture path is reported, and the run fails.
    options.screenshot = dataDir_ / "missing" / "run.png";
    EXPECT_EQ(RunWindow(world(), *window_, options), 1);
}

TEST_F(WindowDrawingTest, MissingFontIsOneClearErrorNotACrash) {
    DesktopWindow window(world());
    WindowOptions options;
    options.allowOffscreen = true;
    options.font = (dataDir_ / "no-such-font.ttf").string();
    ASSERT_FALSE(window.Open(options));
    if (window.error().find("font") == std::string::npos) GTEST_SKIP() << "no window here: " << window.error();
    EXPECT_NE(window.error().find("no-such-font.ttf"), std::string::npos) << window.error();
    EXPECT_EQ(window.error().find('\n'), std::string::npos);
    EXPECT_FALSE(window.isOpen());
    // Nothing was drawn or fed to the world.
    EXPECT_FALSE(window.PollEvents());
}

}  // namespace
}  // namespace platform
