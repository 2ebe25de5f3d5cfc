/*
 * Runs the frame loop: poll events, call the hook, step the world, draw, save pictures, present,
 * then pace. The end test runs both before a frame and again after its step, so the last frame is
 * known while its picture can still be saved ahead of the swap. A run that ends by another path
 * draws once more after the loop for its screenshot.
 */
#include "platform/window/window_run.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "platform/core/world.h"
#include "platform/io/files.h"
#include "platform/window/desktop_window.h"

namespace platform {

namespace {

using SteadyClock = std::chrono::steady_clock;

double Seconds(SteadyClock::duration d) { return std::chrono::duration<double>(d).count(); }

}  // namespace

int RunWindow(World& world, DesktopWindow& window, const WindowRunOptions& options, const WindowFrameHook& beforeStep,
              WindowRunStats* stats) {
    WindowRunStats local;
    // Frames, step and draw times are added to what the caller's struct already holds, while
    // wallSeconds is overwritten at the end.
    WindowRunStats& s = stats ? *stats : local;
    const SteadyClock::time_point start = SteadyClock::now();
    SteadyClock::time_point previous = start;
    bool saved = false;
    auto save = [&] {
        saved = true;
        if (window.SaveScreenshot(options.screenshot)) return true;
        std::fprintf(stderr, "keldrath: %s\n", window.error().c_str());
        return false;
    };
    // The small tolerance keeps rounding in the summed game time from costing an extra frame: with
    // a limit of 1 second, a clock at 0.9999995 counts as done.
    auto done = [&](long framesRun) {
        return (options.frames && framesRun >= *options.frames) ||
               (options.seconds && world.time().time >= *options.seconds - 1e-6) || world.quitRequested();
    };
    for (long frame = 0; !done(frame); ++frame) {
        const SteadyClock::time_point begin = SteadyClock::now();
        if (!window.PollEvents()) break;
        if (beforeStep && !beforeStep(world, frame)) break;
        // The first frame has no predecessor to measure from, so it steps by 1/60 second.
        const double measured = frame == 0 ? 1.0 / 60 : Seconds(begin - previous);
        previous = begin;
        const SteadyClock::time_point stepBegin = SteadyClock::now();
        world.Step(static_cast<float>(options.fixedFrameTime ? *options.fixedFrameTime : measured));
        const SteadyClock::time_point stepEnd = SteadyClock::now();
        window.Draw();
        if (window.TakeScreenshotRequest()) {
            const auto path =
                world.files().dataDir() / ("screenshot-" + std::to_string(world.time().frameCount) + ".png");
            if (window.SaveScreenshot(path))
                std::fprintf(stderr, "keldrath: saved %s\n", path.c_str());
            else
                std::fprintf(stderr, "keldrath: %s\n", window.error().c_str());
        }
        for (const auto& path : window.SaveRequestedScreenshots()) std::fprintf(stderr, "keldrath: saved %s\n", path.c_str());
        if (done(frame + 1) && !options.screenshot.empty() && !save()) return 1;
        window.Present();
        s.stepSeconds += Seconds(stepEnd - stepBegin);
        // Whole iteration so far minus the step, so the hook's time counts as drawing but the
        // sleep below does not.
        s.drawSeconds += Seconds(SteadyClock::now() - begin) - Seconds(stepEnd - stepBegin);
        ++s.frames;
        if (!window.hasVsync() && options.targetFps > 0)
            std::this_thread::sleep_until(begin + std::chrono::duration_cast<SteadyClock::duration>(
                                                      std::chrono::duration<double>(1.0 / options.targetFps)));
    }
    s.wallSeconds = Seconds(SteadyClock::now() - start);
    // Closed early or never stepped: the picture shows the world as it stands.
    if (!options.screenshot.empty() && !saved) {
        window.Draw();
        if (!save()) return 1;
    }
    return 0;
}

}  // namespace platform
