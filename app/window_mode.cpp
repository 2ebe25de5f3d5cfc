/*
 * Puts the game on screen in two ways: a run of its own that owns the world, the window and the
 * loop, or a window hung onto a demo run through that run's callbacks. For the demo, one shared
 * object opens a window for each new world, draws after each frame and saves pictures, and it is
 * asked at the end for timings and success. Without the window build, the same functions exist but
 * print one line and report failure.
 */
#include "app/window_mode.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "content/game_content.h"
#include "content/ui_look.h"
#include "demo/demo_run.h"
#include "framework/config/game_data_object.h"
#include "platform/core/world.h"
#include "platform/io/clock.h"
#include "platform/input/input.h"
#include "platform/io/files.h"
#include "platform/text/date_time.h"

#if KELDRATH_WINDOW
#include "platform/window/desktop_window.h"
#include "platform/window/window_run.h"
#endif

namespace app {

namespace {

constexpr const char* kNoWindow =
    "keldrath: built without the desktop window (SDL2, SDL2_ttf, OpenGL or libpng missing)\n";

}  // namespace

#if KELDRATH_WINDOW

int RunWindowMode(const WindowModeOptions& options) {
    platform::WorldOptions wo;
    wo.dataDir = options.dataDir;
    wo.assetsDir = options.assetsDir;
    wo.seed = options.seed;
    wo.echoLog = !options.quiet;
    platform::World world(wo);
    if (options.clockStart)
        world.clock().SetStart(platform::DateTime(*options.clockStart, platform::DateTimeKind::Utc));

    // Declared after the world, so it is destroyed before the world it was built on.
    platform::DesktopWindow window(world);
    platform::WindowOptions win;
    win.minWidth = content::look::kMinWindowWidth;
    win.minHeight = content::look::kMinWindowHeight;
    // Pictures can be taken without a display; a person needs one.
    win.allowOffscreen = !options.screenshot.empty();
    if (!window.Open(win)) {
        std::fprintf(stderr, "keldrath: cannot open the window: %s\n", window.error().c_str());
        return 1;
    }
    // Content is registered before the boot scene loads, and the dev flag is set between the two
    // so that the scene already starts with it.
    content::RegisterGameContent(world);
    // The loaded root asset only: the asset file and the saves stay as they are.
    if (options.dev) Template::Scriptable::GameDataObject::GetData()->devBuild = true;
    if (world.scenes().Exists(content::kBootScene)) world.scenes().LoadScene(content::kBootScene);

    platform::WindowRunOptions ro;
    ro.frames = options.frames;
    ro.seconds = options.seconds;
    ro.screenshot = options.screenshot;
    // A run that stops by itself is reproducible: fixed steps, no pacing.
    if (options.frames || options.seconds || !options.screenshot.empty()) {
        ro.fixedFrameTime = options.frameTime;
        ro.targetFps = 0;
        // With only a picture asked for, nothing else would end the run, so it gets ten seconds of
        // game time: about 600 steps at the default 1/60.
        if (!options.frames && !options.seconds) ro.seconds = 10;
    }
    platform::WindowRunStats stats;
    const int status = platform::RunWindow(world, window, ro, {}, &stats);
    world.Quit();
    // Both values are divisors below, so a run that drew nothing prints no rate.
    if (stats.frames > 0 && stats.wallSeconds > 0)
        std::fprintf(stderr, "keldrath: drew %ld frames in %.2f s (%.1f per second; per frame %.2f ms in the window, %.2f ms in the world's step)\n",
                     stats.frames, stats.wallSeconds, static_cast<double>(stats.frames) / stats.wallSeconds,
                     1000 * stats.drawSeconds / static_cast<double>(stats.frames),
                     1000 * stats.stepSeconds / static_cast<double>(stats.frames));
    if (status == 0 && !options.screenshot.empty())
        std::fprintf(stderr, "keldrath: saved %s\n", options.screenshot.c_str());
    return status;
}

class DemoWindow {
public:
    DemoWindow(WindowModeOptions options, bool replay) : options_(std::move(options)), replay_(replay) {}

    // Set by a failed open or a failed picture and not cleared by a later success, so one failure
    // anywhere fails the whole run.
    bool failed = false;

    // A new world of the run: a new window on it.
    bool Attach(platform::World& world) {
        // The old window goes first; assigning the new one directly would have both exist for a
        // moment.
        window_.reset();
        world_ = &world;
        // The frame limit counts from zero in each world, while drawn_ runs on across worlds for
        // the report.
        frames_ = 0;
        window_ = std::make_unique<platform::DesktopWindow>(world);
        platform::WindowOptions win;
        win.allowOffscreen = !options_.screenshot.empty();
        win.feedInput = false;  // the demo player has the pointer
        // A replay taps where the recorded run tapped: on a screen of the
        // size the run had, which the world still has before the window.
        if (replay_) {
            // Must be read before Open, while the world still has the recorded size.
            win.width = world.input().screenWidth();
            win.height = world.input().screenHeight();
        }
        if (!window_->Open(win)) {
            std::fprintf(stderr, "keldrath: cannot open the window: %s\n", window_->error().c_str());
            // With no window left, Frame answers false and LevelEnded does nothing.
            window_.reset();
            failed = true;
            return false;
        }
        // Pacing starts afresh here, so time spent building a world is not made up by rushing its
        // first frames.
        next_ = std::chrono::steady_clock::now();
        return true;
    }
    // After every frame: shows it; false once the window was closed.
    bool Frame() {
        if (!window_ || !world_) return false;
        const auto begin = std::chrono::steady_clock::now();
        if (drawn_ == 0) start_ = begin;
        ++frames_;
        ++drawn_;
        if (!window_->PollEvents()) return false;
        window_->Draw();
        if (window_->TakeScreenshotRequest()) {
            const auto path = world_->files().dataDir() /
                              ("screenshot-" + std::to_string(world_->time().frameCount) + ".png");
            if (window_->SaveScreenshot(path)) std::fprintf(stderr, "keldrath: saved %s\n", path.c_str());
        }
        for (const auto& path : window_->SaveRequestedScreenshots())
            std::fprintf(stderr, "keldrath: saved %s\n", path.c_str());
        // The small tolerance absorbs rounding in summed steps: with a limit of 2 s, a time of
        // 1.9999995 already counts. Reaching a limit only triggers the picture; Frame still
        // returns true.
        const bool last = (options_.frames && frames_ >= *options_.frames) ||
                          (options_.seconds && world_->time().time >= *options_.seconds - 1e-6);
        // Saved between Draw and Present, so the picture is of the frame just drawn.
        if (last && !options_.screenshot.empty()) Save();
        window_->Present();
        // Taken before the sleep, so pacing does not count as drawing time; the wall time does
        // include the sleeps of earlier frames.
        drawSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        wallSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
        if (options_.screenshot.empty()) {
            // The deadline advances from the previous deadline, not from now, so delays do not add
            // up. At 1/60 the deadlines lie 16.7 and 33.3 ms after the start; a first frame of 20
            // ms returns at once and leaves the second 13.3 ms.
            next_ += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(options_.frameTime));
            std::this_thread::sleep_until(next_);
        }
        return true;
    }
    void LevelEnded() {
        if (window_ && !options_.screenshot.empty() && !options_.frames && !options_.seconds) {
            // Drawn again because Frame has already presented its picture and the level's end may
            // have changed the scene.
            window_->Draw();
            Save();
        }
    }

    void Report() const {
        if (drawn_ > 0 && wallSeconds_ > 0)
            std::fprintf(stderr, "keldrath: drew %ld frames in %.2f s (%.1f per second; %.2f ms per frame in the window)\n",
                         drawn_, wallSeconds_, static_cast<double>(drawn_) / wallSeconds_,
                         1000 * drawSeconds_ / static_cast<double>(drawn_));
    }

private:
    // Needs an open window; both callers check that first.
    void Save() {
        if (!window_->SaveScreenshot(options_.screenshot)) {
            std::fprintf(stderr, "keldrath: %s\n", window_->error().c_str());
            failed = true;
        }
    }

    WindowModeOptions options_;
    bool replay_ = false;
    std::unique_ptr<platform::DesktopWindow> window_;
    platform::World* world_ = nullptr;
    long frames_ = 0;
    long drawn_ = 0;
    double drawSeconds_ = 0;
    double wallSeconds_ = 0;
    std::chrono::steady_clock::time_point next_;
    std::chrono::steady_clock::time_point start_;
};

// Wraps the three callbacks already in the run, so the caller must set its own before this call:
// one assigned later would replace the wrapper. Each wrapper shares ownership of the window
// object, which therefore lives as long as the run options or the caller needs it.
std::shared_ptr<DemoWindow> ShowDemoInWindow(demo::RunOptions& run, const WindowModeOptions& options) {
    auto shown = std::make_shared<DemoWindow>(options, run.replay.has_value());
    auto registerContent = run.registerContent;
    run.registerContent = [shown, registerContent](platform::World& world) {
        // A failed open only requests the quit; the content is still registered and its result
        // passed on.
        if (!shown->Attach(world)) world.RequestQuit();
        return registerContent ? registerContent(world) : 0;
    };
    auto stopWhen = run.stopWhen;
    run.stopWhen = [shown, stopWhen](const demo::DemoPlayer& player) {
        // The frame is shown before the caller's own condition is asked, so the frame that meets
        // the condition is seen too.
        if (!shown->Frame()) return true;
        return stopWhen && stopWhen(player);
    };
    auto afterLevel = run.afterLevel;
    run.afterLevel = [shown, afterLevel](const demo::LevelReport& report, platform::World& world) {
        // The caller's callback runs first, so the picture includes whatever it changed.
        if (afterLevel) afterLevel(report, world);
        shown->LevelEnded();
    };
    return shown;
}

bool FinishDemoWindow(const DemoWindow& window) {
    window.Report();
    return !window.failed;
}

#else

int RunWindowMode(const WindowModeOptions&) {
    std::fputs(kNoWindow, stderr);
    return 1;
}

// Gives the type declared in the header a body, so callers compile the same way in both builds.
class DemoWindow {};

// Leaves the run's callbacks untouched; the null result is the caller's sign that nothing will be
// shown.
std::shared_ptr<DemoWindow> ShowDemoInWindow(demo::RunOptions&, const WindowModeOptions&) {
    std::fputs(kNoWindow, stderr);
    return nullptr;
}

bool FinishDemoWindow(const DemoWindow&) { return false; }

#endif

}  // namespace app
