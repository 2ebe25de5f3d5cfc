/*
 * Queues requested file names in one process-wide list, in call order and without empty ones,
 * until they are taken.
 */
#include "platform/render/screen_capture.h"

#include <utility>

#include "platform/core/static_reset.h"

namespace platform {

namespace {
std::vector<std::string> pending;
}

KELDRATH_STATIC_RESET(ScreenCapture) { pending.clear(); }

void ScreenCapture::CaptureScreenshot(std::string filename) {
    if (!filename.empty()) pending.push_back(std::move(filename));
}

const std::vector<std::string>& ScreenCapture::Pending() noexcept { return pending; }

// Leaves an empty list behind, so each request is handed out once.
std::vector<std::string> ScreenCapture::TakePending() { return std::exchange(pending, {}); }

}  // namespace platform
