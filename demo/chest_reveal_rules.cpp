#include "demo/chest_reveal_rules.h"

namespace demo {

namespace {

// The close button settles into place before the tap.
constexpr float kCloseSettle = 0.3f;

}  // namespace

bool ChestRevealRules::Step(const Screen& screen, const TapFn& tap) {
    const ScreenElement* close = screen.FindNamed("CloseChestButton");
    // The hint reads as its caption: its holder draws nothing of its own.
    const ScreenElement* hint = screen.FindNamed("TapToOpenChest");
    if (!hint) hint = screen.Find("tap to open");
    const bool cards = screen.FindNamed("RewardCards") != nullptr;
    if (!close && !hint && !cards) {
        if (showing_ && onClosed) onClosed();
        showing_ = false;
        closeSeenAt_ = -1;
        return false;
    }
    showing_ = true;
    if (hint) {
        tap(hint->center(), "open chest");
        return true;
    }
    if (close && close->interactable) {
        if (closeSeenAt_ < 0) closeSeenAt_ = screen.time;
        if (screen.time - closeSeenAt_ >= kCloseSettle) {
            tap(close->center(), "close chest");
            closeSeenAt_ = -1;
        }
        return true;
    }
    return true;  // the cards are still coming
}

}  // namespace demo
