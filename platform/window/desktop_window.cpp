/*
 * Opens an SDL window with an OpenGL context, turns SDL events into the world's input, and shows
 * or saves the frames drawn. A frame goes through PollEvents, Draw, any pixel reads and then
 * Present, since the back buffer's content is undefined after the swap. width_ and height_ hold
 * the drawable size in pixels; FollowSize sets them, and pointer mapping, drawing and reading all
 * rely on them. Failures leave their text in error_.
 */
#include "platform/window/desktop_window.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <string_view>

#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/io/files.h"
#include "platform/render/screen_capture.h"
#include "platform/ui/alert_dialog.h"
#include "platform/ui/input_field.h"
#include "platform/window/gl.h"
#include "platform/window/text_renderer.h"
#include "platform/window/world_drawer.h"

namespace platform {

DesktopWindow::DesktopWindow(World& world) : world_(world) {}

DesktopWindow::~DesktopWindow() { Close(); }

// Open calls this at its start and on failures after window creation begins, so it copes with a
// window that is only partly set up, and a second call does nothing.
void DesktopWindow::Close() {
    // The textures go with the context, so the drawers first.
    drawer_.reset();
    // Goes after drawer_, which was constructed with *text_.
    text_.reset();
    if (context_) SDL_GL_DeleteContext(context_);
    context_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    // SDL's video stays up for the process: shutting it down unloads the GL
    // driver, and a later window in the same process would load it again.
}

bool DesktopWindow::Open(const WindowOptions& options) {
    Close();
    error_.clear();
    feedInput_ = options.feedInput;
    // Leaves SIGINT and SIGTERM to the process; SDL would otherwise catch them and report
    // SDL_QUIT.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_ = std::string("no display (") + SDL_GetError() + ")";
        return false;
    }
    // SDL falls back to an off-screen surface when there is no display: fine
    // for pictures, useless for a person.
    offscreen_ = std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
    if (offscreen_ && !options.allowOffscreen) {
        error_ = "no display (set DISPLAY, or run under xvfb-run)";
        return false;
    }
    // Held for the process: SDL unloads the GL driver with its last window
    // otherwise, and the next window would load it again.
    static const bool glLoaded = SDL_GL_LoadLibrary(nullptr) == 0;
    // The load runs once, in the first call that gets this far; later windows reuse its result.
    if (!glLoaded) {
        error_ = std::string("cannot load OpenGL: ") + SDL_GetError();
        return false;
    }
    // SDL reads these attributes when it creates the window and the context, so they are set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error_ = std::string("cannot open a window: ") + SDL_GetError();
        Close();
        return false;
    }
    // Both limits must be positive; one alone sets no minimum.
    if (options.minWidth > 0 && options.minHeight > 0)
        SDL_SetWindowMinimumSize(window_, options.minWidth, options.minHeight);
    context_ = SDL_GL_CreateContext(window_);
    if (!context_ || SDL_GL_MakeCurrent(window_, context_) != 0) {
        error_ = std::string("cannot create an OpenGL context: ") + SDL_GetError();
        Close();
        return false;
    }
    // A display that waits for the screen paces the loop; without one the run loop sleeps.
    vsync_ = SDL_GL_SetSwapInterval(1) == 0 && !offscreen_;
    // Made once the context is current, because the textures belong to it.
    text_ = std::make_unique<TextRenderer>();
    if (!text_->Open(options.font, options.boldFont, error_)) {
        Close();
        return false;
    }
    drawer_ = std::make_unique<WorldDrawer>(*text_);
    FollowSize();
    return true;
}

// The drawable size can differ from the window size: on a display with a scale of 2, a 540x960
// window has 1080x1920 pixels. An empty size keeps the last good one, and the world is told only
// when the size changes.
void DesktopWindow::FollowSize() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    if (w <= 0 || h <= 0) return;
    if (w != width_ || h != height_) {
        width_ = w;
        height_ = h;
        world_.input().SetScreenSize(w, h);
    }
}

// A close request only turns the result false: the rest of the queue is still handled, and the
// window stays until Close.
bool DesktopWindow::PollEvents() {
    if (!window_) return false;
    Input& input = world_.input();
    bool open = true;
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    // Mouse positions come in window points, top-left origin; the world wants pixels from the bottom-left.
    auto toScreen = [&](int x, int y) {
        const float sx = ww > 0 ? static_cast<float>(width_) / static_cast<float>(ww) : 1.0f;
        const float sy = wh > 0 ? static_cast<float>(height_) / static_cast<float>(wh) : 1.0f;
        // Adding 0.5 aims at the middle of the window point. With a 540x960 window and 1080x1920
        // pixels, the point (0, 0) becomes (1, 1919).
        return Vector2{(static_cast<float>(x) + 0.5f) * sx, static_cast<float>(height_) - (static_cast<float>(y) + 0.5f) * sy};
    };
    // The device's alert is modal: the pointer reaches only its button.
    auto onAlert = [&](int x, int y, bool up) {
        // With an alert up the result is true wherever the click lands, so the caller drops it.
        // The button is pressed on release, not on the way down.
        if (!AlertDialog::Current()) return false;
        const Vector2 p = toScreen(x, y);
        if (up && WorldDrawer::AlertLayout(width_, height_).OnButton(p.x, p.y)) AlertDialog::PressPositive();
        return true;
    };
    // Typing goes to the field that has the focus, if any.
    auto focusedField = [&]() -> InputField* {
        for (InputField* field : world_.FindObjectsOfType<InputField>())
            if (field->isFocused()) return field;
        return nullptr;
    };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // With input off, this line and the next let through quit, window events and the F12 key
        // press, so the window can still be closed and captured.
        if (!feedInput_ && e.type != SDL_QUIT && e.type != SDL_WINDOWEVENT && e.type != SDL_KEYDOWN) continue;
        if (!feedInput_ && e.type == SDL_KEYDOWN && e.key.keysym.sym != SDLK_F12) continue;
        switch (e.type) {
        case SDL_QUIT:
            open = false;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
                SDL_GetWindowSize(window_, &ww, &wh);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT && !pressed_ && onAlert(e.button.x, e.button.y, false)) break;
            // pressed_ means finger 0 is down. It pairs each BeginTouch with one EndTouch and
            // ignores a second press in between.
            if (e.button.button == SDL_BUTTON_LEFT && !pressed_) {
                const Vector2 p = toScreen(e.button.x, e.button.y);
                input.SetPointer(p);
                input.BeginTouch(0, p);
                pressed_ = true;
            }
            break;
        case SDL_MOUSEMOTION: {
            const Vector2 p = toScreen(e.motion.x, e.motion.y);
            // The pointer moves even with no button held; the touch moves only during a press.
            input.SetPointer(p);
            if (pressed_) input.MoveTouch(0, p);
            break;
        }
        case SDL_MOUSEBUTTONUP:
            // An alert takes the release only when no touch is under way. A touch begun before the
            // alert appeared still gets its EndTouch below.
            if (e.button.button == SDL_BUTTON_LEFT && !pressed_ && onAlert(e.button.x, e.button.y, true)) break;
            if (e.button.button == SDL_BUTTON_LEFT && pressed_) {
                const Vector2 p = toScreen(e.button.x, e.button.y);
                input.SetPointer(p);
                input.EndTouch(0, p);
                pressed_ = false;
            }
            break;
        case SDL_MOUSEWHEEL:
            input.Scroll({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
            break;
        case SDL_TEXTINPUT:
            if (InputField* field = focusedField()) field->AppendText(e.text.text);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Handled before the repeat check, so a held Backspace keeps deleting. With no focused
            // field, both keys go on to the code below, which has no case for them.
            if (e.type == SDL_KEYDOWN && (e.key.keysym.sym == SDLK_BACKSPACE || e.key.keysym.sym == SDLK_RETURN))
                if (InputField* field = focusedField()) {
                    e.key.keysym.sym == SDLK_BACKSPACE ? field->Backspace() : field->Submit();
                    break;
                }
            // Key repeats stop here, so holding a key gives the world a single PressKey.
            if (e.key.repeat) break;
            const bool down = e.type == SDL_KEYDOWN;
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
                down ? input.PressKey(KeyCode::Escape) : input.ReleaseKey(KeyCode::Escape);
            } else if (e.key.keysym.sym == SDLK_F12 && down) {
                screenshotRequested_ = true;
            } else if (e.key.keysym.sym >= SDLK_a && e.key.keysym.sym <= SDLK_z) {
                // SDL's letter codes are consecutive, so SDLK_c gives KeyCode::A + 2. The letters
                // in KeyCode must stay consecutive too.
                const auto key = static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (e.key.keysym.sym - SDLK_a));
                down ? input.PressKey(key) : input.ReleaseKey(key);
            }
            break;
        }
        default:
            break;
        }
    }
    // Runs once after the queue is empty, so several resize events in one call reach the world as
    // one change.
    FollowSize();
    return open;
}

void DesktopWindow::Draw() {
    if (!window_) return;
    drawer_->Draw(world_, width_, height_);
    text_->EndFrame();
}

// The picture gets its size and storage even without a window, but then no pixels are read into
// it.
void DesktopWindow::ReadPixels(Picture& out) {
    out.width = width_;
    out.height = height_;
    const std::size_t row = static_cast<std::size_t>(width_) * 4;
    out.rgba.resize(row * static_cast<std::size_t>(height_));
    if (!window_ || out.rgba.empty()) return;
    // Rows are packed without padding, to match the row size computed above.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
    // GL rows start at the bottom; pictures at the top.
    for (int y = 0; y < height_ / 2; ++y) {
        // Row y trades places with its mirror row. With a height of 5, rows 0 and 4 swap, then 1
        // and 3, and the middle row stays.
        std::uint8_t* a = out.rgba.data() + static_cast<std::size_t>(y) * row;
        std::uint8_t* b = out.rgba.data() + static_cast<std::size_t>(height_ - 1 - y) * row;
        std::swap_ranges(a, a + row, b);
    }
    // Alpha is every fourth byte, starting at index 3. It is forced to opaque because the frame's
    // own alpha would make parts of the picture see-through.
    for (std::size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
}

bool DesktopWindow::SaveScreenshot(const std::filesystem::path& path) {
    // picture_ is a member, so its storage is reused from one screenshot to the next.
    ReadPixels(picture_);
    std::string error;
    if (!WritePng(path, picture_, error)) {
        error_ = error;
        return false;
    }
    return true;
}

void DesktopWindow::Present() {
    if (window_) SDL_GL_SwapWindow(window_);
}

std::vector<std::filesystem::path> DesktopWindow::SaveRequestedScreenshots() {
    std::vector<std::filesystem::path> written;
    if (ScreenCapture::Pending().empty()) return written;
    for (const std::string& name : ScreenCapture::TakePending()) {
        std::filesystem::path path(name);
        if (path.is_relative()) path = world_.files().dataDir() / path;
        // A picture that fails is left out of the result and does not stop the others; error_ then
        // holds the text of the latest failure.
        if (SaveScreenshot(path)) written.push_back(std::move(path));
    }
    return written;
}

bool DesktopWindow::TakeScreenshotRequest() noexcept {
    // Reading the flag resets it, so several F12 presses between two calls count as one request.
    const bool r = screenshotRequested_;
    screenshotRequested_ = false;
    return r;
}

}  // namespace platform

// For leak-checking builds: the system's message bus library, which SDL
// starts, keeps a buffer for the process that the checker sees as lost.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
