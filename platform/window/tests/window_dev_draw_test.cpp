// Developer drawings in the window: the debug-draw list over the world, the
// device alert over everything (its button works with the mouse), and the
// pictures asked for through the screen capture.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/debug_draw.h"
#include "platform/render/screen_capture.h"
#include "platform/ui/alert_dialog.h"
#include "platform/window/png_file.h"
#include "platform/window/tests/window_fixture.h"
#include "platform/window/window_run.h"
#include "platform/window/world_drawer.h"

namespace platform {
namespace {

// Checks colours by channel against a pure blue background: red or green in a pixel must come from
// something drawn over it.
class WindowDevDrawTest : public testing::WindowTest {
protected:
    // Clears to solid blue and stands ten units back on the z axis, so points near the origin are
    // in view.
    Camera& BlueCamera() {
        GameObject& cam = world().CreateObject("Camera");
        cam.tag = "MainCamera";
        auto* camera = cam.AddComponent<Camera>();
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = {0, 0, 1, 1};
        cam.transform().SetPosition({0, 0, -10});
        return *camera;
    }
    // The strongest value of channel `c` within a few pixels of (x, y).
    int Near(float x, float y, int c) const {
        // Scans a 7 by 7 block, since a thin line may be rasterised a pixel or two away from its
        // projected point.
        int best = 0;
        for (int dx = -3; dx <= 3; ++dx)
            for (int dy = -3; dy <= 3; ++dy)
                best = std::max(best, static_cast<int>(Pixel(x + static_cast<float>(dx), y + static_cast<float>(dy))[c]));
        return best;
    }
};

// Projects known world points through the same camera that draws them, so the checks do not depend
// on hard-coded pixels.
TEST_F(WindowDevDrawTest, DebugLinesAndSpheresShowOverTheWorld) {
    OpenWindow(540, 960);
    Camera& camera = BlueCamera();
    DebugDraw::SetEnabled(true);
    DebugDraw::DrawLine({-3, 0, 0}, {3, 0, 0}, {1, 0, 0, 1}, 10);
    DebugDraw::DrawSphere({0, 3, 0}, 1, {0, 1, 0, 1}, 10);
    Frame();
    EXPECT_EQ(window_->drawer().counts().debugShapes, 2);
    const Vector3 onLine = camera.WorldToScreenPoint({1, 0, 0});
    EXPECT_GT(Near(onLine.x, onLine.y, 0), 200);
    // The sphere's centre is (0, 3, 0) and its radius 1, so this point lies on its right-hand
    // edge.
    const Vector3 rim = camera.WorldToScreenPoint({1, 3, 0});
    EXPECT_GT(Near(rim.x, rim.y, 1), 200);
    // The sphere is an outline: its centre shows the background.
    const Vector3 centre = camera.WorldToScreenPoint({0, 3, 0});
    EXPECT_LT(Pixel(centre.x, centre.y)[1], 40);
    EXPECT_GT(Pixel(centre.x, centre.y)[2], 200);
}

TEST_F(WindowDevDrawTest, TheAlertDrawsOverTheGameAndItsButtonClosesIt) {
    OpenWindow(540, 960);
    BlueCamera();
    int pressed = 0;
    AlertDialog::Show("Title", "Message", "OK", [&pressed] { ++pressed; });
    Frame();
    EXPECT_TRUE(window_->drawer().counts().alert);
    const WorldDrawer::AlertBox box = WorldDrawer::AlertLayout(window_->width(), window_->height());
    // Four pixels inside a corner of the panel, away from its text and button; high red and green
    // cannot come from the blue background.
    const std::uint8_t* panel = Pixel(box.x0 + 4, box.y1 - 4);
    EXPECT_GT(panel[0], 200);
    EXPECT_GT(panel[1], 200);
    // A click beside the button does nothing and reaches no finger.
    PushClick({box.x0 + 4, box.y0 + 4}, true);
    // Press and release are both queued before one frame, so that frame handles the whole click.
    PushClick({box.x0 + 4, box.y0 + 4}, false);
    Frame();
    EXPECT_EQ(pressed, 0);
    EXPECT_EQ(world().input().touchCount(), 0);
    // The middle of the button, taken from the layout the drawer itself computes, so the test
    // follows any change of the box.
    const Vector2 button{(box.buttonX0 + box.buttonX1) / 2, (box.buttonY0 + box.buttonY1) / 2};
    PushClick(button, true);
    PushClick(button, false);
    Frame();
    EXPECT_EQ(pressed, 1);
    EXPECT_FALSE(AlertDialog::Current());
    // The click was handled within the previous frame; one more frame is drawn before checking
    // that the alert has gone from the picture.
    Frame();
    EXPECT_FALSE(window_->drawer().counts().alert);
}

// Covers both kinds of path: a bare name is expected under the data directory, an absolute path
// exactly where it points.
TEST_F(WindowDevDrawTest, TheRunWritesEachPictureAskedFor) {
    OpenWindow(270, 480);
    BlueCamera();
    WindowRunOptions options;
    // The request is made in frame 1 of a three-frame run, so the pictures must be written while
    // the run goes on or as it ends.
    options.frames = 3;
    options.fixedFrameTime = 1.0 / 60;
    options.targetFps = 0;
    const std::filesystem::path absolute = dataDir_ / "pictures" / "absolute.png";
    // Opening a file for writing does not create its directories, so the parent must exist before
    // the run.
    std::filesystem::create_directories(absolute.parent_path());
    ASSERT_EQ(RunWindow(world(), *window_, options,
                        [&](World&, long frame) {
                            if (frame == 1) {
                                ScreenCapture::CaptureScreenshot("asked.png");
                                ScreenCapture::CaptureScreenshot(absolute.string());
                            }
                            return true;
                        }),
              0);
    // Requests must be taken off the list once served, or they would be written again.
    EXPECT_TRUE(ScreenCapture::Pending().empty());
    for (const auto& path : {dataDir_ / "asked.png", absolute}) {
        Picture read;
        std::string error;
        ASSERT_TRUE(ReadPng(path, read, error)) << path << ": " << error;
        // The picture has the window's own width, and the pixel sampled below shows the blue
        // background, which proves that a drawn frame was saved.
        EXPECT_EQ(read.width, 270);
        EXPECT_GT(read.At(100, 100)[2], 200);
    }
}

}  // namespace
}  // namespace platform
