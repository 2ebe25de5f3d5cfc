#include "demo/missions_rules.h"

namespace demo {

namespace {

// The window and the skip menu animate in: one tap per look-and-settle.
constexpr float kSettle = 0.6f;
// Opened without its dot (to skip once), it is not opened again at once.
constexpr float kReopenAfter = 20.0f;

}  // namespace

bool MissionsRules::Step(const Screen& screen, const TapFn& tap) {
    const bool settled = lastTapAt_ < 0 || screen.time - lastTapAt_ >= kSettle;
    const auto press = [&](const ScreenElement& e, const char* rule) {
        lastTapAt_ = screen.time;
        tap(e.center(), rule);
        return true;
    };
    if (!screen.FindNamed(kWindow)) {
        const ScreenElement* button = screen.FindNamed(kButton);
        if (!button || !button->interactable || !settled) return false;
        if (screen.FindNamed(kDot)) return press(*button, "open missions");
        if (skipped_ || (closedAt_ >= 0 && screen.time - closedAt_ < kReopenAfter)) return false;
        return press(*button, "open missions to skip");
    }
    if (!settled) return true;
    const ScreenElement* close = screen.FindNamed(kClose);
    // Paid rows are flying into the chest until the close button is back.
    if (!close || !close->interactable) return true;
    if (!skipped_) {
        if (const ScreenElement* skip = screen.FindNamed(kSkip)) {
            skipped_ = true;
            if (skip->interactable) return press(*skip, "skip mission");
        } else if (const ScreenElement* open = screen.FindNamed(kSkipOpen); open && open->interactable && !menuOpened_) {
            menuOpened_ = true;
            return press(*open, "open skip menu");
        } else {
            skipped_ = true;  // nothing left to skip today
        }
    }
    closedAt_ = screen.time;
    return press(*close, "close missions");
}

}  // namespace demo
