#pragma once

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <memory>

#include "platform/tests/world_fixture.h"
#include "platform/window/desktop_window.h"
#include "platform/window/png_file.h"

namespace platform::testing {

// A world shown in a window: on the display (a virtual one under xvfb-run in
// CI), else on an off-screen surface; skips the test when neither opens.
class WindowTest : public WorldTest {
protected:
    void OpenWindow(int width = 540, int height = 960) {
        window_ = std::make_unique<DesktopWindow>(world());
        WindowOptions options;
        options.allowOffscreen = true;
        options.width = width;
        options.height = height;
        if (!window_->Open(options)) GTEST_SKIP() << "no window here: " << window_->error();
    }
    void TearDown() override {
        window_.reset();
        WorldTest::TearDown();
    }
    // One displayed frame: events in, a step, the drawing, the picture.
    void Frame(float frameTime = 1.0f / 60) {
        window_->PollEvents();
        world().Step(frameTime);
        window_->Draw();
        window_->ReadPixels(picture_);
        window_->Present();
    }
    // Pixel (x, y) with y up from the bottom, as the world's screen points are.
    [[nodiscard]] const std::uint8_t* Pixel(float x, float y) const {
        return picture_.At(static_cast<int>(x), picture_.height - 1 - static_cast<int>(y));
    }
    // A left click at a screen point (y up), as the window system sends it.
    void PushClick(Vector2 p, bool down) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_->handle(), &ww, &wh);
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.windowID = SDL_GetWindowID(window_->handle());
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = static_cast<int>(p.x * static_cast<float>(ww) / static_cast<float>(window_->width()));
        e.button.y = static_cast<int>((static_cast<float>(window_->height()) - p.y) * static_cast<float>(wh) /
                                      static_cast<float>(window_->height()));
        SDL_PushEvent(&e);
    }

    std::unique_ptr<DesktopWindow> window_;
    Picture picture_;
};

}  // namespace platform::testing
