#pragma once

#include <filesystem>
#include <functional>
#include <optional>

namespace platform {

class DesktopWindow;
class World;

struct WindowRunOptions {
    std::optional<long> frames;      // stop after this many frames
    std::optional<double> seconds;   // or after this much game time
    // Step by this instead of the measured frame time (reproducible runs and pictures).
    std::optional<double> fixedFrameTime;
    std::filesystem::path screenshot;  // the last frame's picture, when set
    // Sleep to about this rate when the display does not pace the swaps (0: as fast as possible).
    double targetFps = 60;
};

struct WindowRunStats {
    long frames = 0;
    double stepSeconds = 0;  // in World::Step
    double drawSeconds = 0;  // in the back end: events, drawing, swaps
    double wallSeconds = 0;
};

// Called before each world step with the frame index; a demo player or a test
// drives the world's input from here. Returning false ends the run.
using WindowFrameHook = std::function<bool(World&, long frame)>;

// Shows `world` in `window` until the window is closed, the world asks to
// quit, the hook says stop, or the frame or time limit is reached; then saves
// the screenshot if one was asked for. Returns the process status: 0, or 1
// when the screenshot could not be written. The caller runs the world's quit.
int RunWindow(World& world, DesktopWindow& window, const WindowRunOptions& options,
              const WindowFrameHook& beforeStep = {}, WindowRunStats* stats = nullptr);

}  // namespace platform
