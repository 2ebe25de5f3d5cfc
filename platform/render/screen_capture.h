#pragma once

#include <string>
#include <vector>

namespace platform {

// Pictures of the screen that game or developer code asks for. Headless
// there is no screen, so the requests wait here; a window back end takes
// them after it has drawn a frame and writes each one as a PNG (a relative
// name goes into the data folder). Tests read the waiting requests.
class ScreenCapture {
public:
    static void CaptureScreenshot(std::string filename);
    [[nodiscard]] static const std::vector<std::string>& Pending() noexcept;
    // Hands the waiting requests over and forgets them.
    [[nodiscard]] static std::vector<std::string> TakePending();
};

}  // namespace platform
