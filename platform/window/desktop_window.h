#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/window/png_file.h"

struct SDL_Window;

namespace platform {

class TextRenderer;
class World;
class WorldDrawer;

struct WindowOptions {
    int width = 540;  // a phone held upright
    int height = 960;
    // The window is not made smaller than this (0: no limit); the game keeps its texts legible down to it.
    int minWidth = 0;
    int minHeight = 0;
    std::string title = "Keldrath";
    // Falls back to an off-screen surface when no display can be opened
    // (screenshots of runs without a display).
    bool allowOffscreen = false;
    // Off: mouse and keys do not reach the world (a demo player has the pointer).
    bool feedInput = true;
    std::string font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string boldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
};

// A resizable window with an OpenGL context that shows a world and feeds it
// the mouse as the pointer's touch. The screen size the world sees follows
// the window's drawable size.
class DesktopWindow {
public:
    explicit DesktopWindow(World& world);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // False with error() set when there is no display, no GL context or no font.
    bool Open(const WindowOptions& options = {});
    [[nodiscard]] const std::string& error() const noexcept { return error_; }
    [[nodiscard]] bool isOpen() const noexcept { return window_ != nullptr; }
    [[nodiscard]] bool offscreen() const noexcept { return offscreen_; }

    // Turns the pending window events into the world's input: the left button
    // is finger 0, the wheel scrolls, Escape is the back button. False once
    // the window was closed.
    bool PollEvents();
    // Draws the world into the back buffer.
    void Draw();
    // Reads the drawn frame (call between Draw and Present).
    void ReadPixels(Picture& out);
    bool SaveScreenshot(const std::filesystem::path& path);
    void Present();

    [[nodiscard]] int width() const noexcept { return width_; }
    [[nodiscard]] int height() const noexcept { return height_; }
    [[nodiscard]] SDL_Window* handle() const noexcept { return window_; }
    [[nodiscard]] const WorldDrawer& drawer() const { return *drawer_; }
    // Writes the pictures asked for through ScreenCapture since the last
    // call (a relative name goes into the data folder); returns the paths
    // written, with error() set when one could not be.
    std::vector<std::filesystem::path> SaveRequestedScreenshots();
    // F12 was pressed since the last call.
    bool TakeScreenshotRequest() noexcept;
    [[nodiscard]] bool hasVsync() const noexcept { return vsync_; }

private:
    void FollowSize();
    void Close();

    World& world_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<TextRenderer> text_;
    std::unique_ptr<WorldDrawer> drawer_;
    std::string error_;
    Picture picture_;
    int width_ = 0;
    int height_ = 0;
    bool offscreen_ = false;
    bool pressed_ = false;
    bool screenshotRequested_ = false;
    bool vsync_ = false;
    bool feedInput_ = true;
};

}  // namespace platform
