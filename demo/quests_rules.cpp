#include "demo/quests_rules.h"

namespace demo {

namespace {

// The window animates in and a claim changes its row: one tap per look-and-settle.
constexpr float kSettle = 0.6f;
// A badge that stays lit with nothing to press is not opened again at once.
constexpr float kReopenAfter = 20.0f;
constexpr int kMostClaimsHere = 3;

}  // namespace

bool QuestsRules::Step(const Screen& screen, const TapFn& tap) {
    const bool settled = lastTapAt_ < 0 || screen.time - lastTapAt_ >= kSettle;
    if (!screen.FindNamed(kWindow)) {
        const ScreenElement* button = screen.FindNamed(kButton);
        if (!button || !button->interactable || !settled) return false;
        if (closedAt_ >= 0 && screen.time - closedAt_ < kReopenAfter) return false;
        if (!screen.FindNamed(kBadge) && wentOnce_) return false;
        lastTapAt_ = screen.time;
        tap(button->center(), "open quests");
        return true;
    }
    if (!settled) return true;
    const ScreenElement* claim = screen.FindNamed(kClaim);
    if (claim && claim->interactable) {
        const platform::Vector2 at = claim->center();
        claimsHere_ = at.x == claimAt_.x && at.y == claimAt_.y ? claimsHere_ + 1 : 1;
        claimAt_ = at;
    }
    // A claim pressed again and again where it stays takes no press (its row
    // lies out of the list's view): the window is closed instead.
    if (claim && claim->interactable && claimsHere_ <= kMostClaimsHere) {
        lastTapAt_ = screen.time;
        tap(claim->center(), "claim quest");
        return true;
    }
    if (!wentOnce_)
        if (const ScreenElement* go = screen.FindNamed(kGo); go && go->interactable) {
            wentOnce_ = true;
            lastTapAt_ = screen.time;
            tap(go->center(), "quest go");
            return true;
        }
    if (const ScreenElement* close = screen.FindNamed(kClose); close && close->interactable) {
        lastTapAt_ = closedAt_ = screen.time;
        claimsHere_ = 0;
        tap(close->center(), "close quests");
        return true;
    }
    return true;  // the window is still coming in
}

}  // namespace demo
