#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace demo {
struct RunOptions;
}

namespace app {

struct WindowModeOptions {
    std::filesystem::path dataDir;
    std::filesystem::path assetsDir;
    std::uint32_t seed = 0;
    std::optional<std::int64_t> clockStart;  // ticks
    bool quiet = false;
    bool dev = false;                // the developer panel and tools for this run
    std::string screenshot;          // PNG of the last frame
    std::optional<long> frames;      // stop after so many frames
    std::optional<double> seconds;   // or so much game time
    double frameTime = 1.0 / 60;     // the step of runs that stop by themselves
};

// Boots the game in a desktop window for a person to play with the mouse,
// until the window is closed (or the frame or time limit is reached), then
// runs the game's quit. Returns the process status: 1 with one line on stderr
// when no window can be opened or the picture cannot be written.
int RunWindowMode(const WindowModeOptions& options);

// Shows the demo player's run in a window: each world the run makes gets one,
// every frame is drawn and paced to the frame time, closing the window ends
// the run. The picture is taken at the frame or time limit, else after each
// level (the last one stays). Null when built without the window.
class DemoWindow;
[[nodiscard]] std::shared_ptr<DemoWindow> ShowDemoInWindow(demo::RunOptions& run, const WindowModeOptions& options);
// After the run: prints the frame rate; false when the window failed to open or to save its picture.
bool FinishDemoWindow(const DemoWindow& window);

}  // namespace app
