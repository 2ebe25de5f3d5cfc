#include "demo/time_chests_rules.h"

#include <string_view>

namespace demo {

namespace {

// The window animates in and a tap changes the slots: one tap per look-and-settle.
constexpr float kSettle = 0.6f;
// A badge that stays lit with nothing to press is not opened again at once.
constexpr float kReopenAfter = 20.0f;

}  // namespace

bool TimeChestsRules::Step(const Screen& screen, const TapFn& tap) {
    const bool settled = lastTapAt_ < 0 || screen.time - lastTapAt_ >= kSettle;
    if (!screen.FindNamed(kWindow)) {
        const ScreenElement* button = screen.FindNamed(kButton);
        if (closedAt_ >= 0 && screen.time - closedAt_ < kReopenAfter) return false;
        if (!button || !button->interactable || !screen.FindNamed(kBadge) || !settled) return false;
        lastTapAt_ = screen.time;
        tap(button->center(), "open timed chests");
        return true;
    }
    if (!settled) return true;
    for (const char* name : {"OpenChestButton", "SkipButton", "AdOpenButton", "CloseTimeChests"}) {
        const ScreenElement* control = screen.FindNamed(name);
        if (!control || !control->interactable) continue;
        lastTapAt_ = screen.time;
        if (std::string_view(name) == "CloseTimeChests") closedAt_ = screen.time;
        tap(control->center(), name);
        return true;
    }
    return true;  // the window is still coming in
}

}  // namespace demo
