#include "demo/track_rules.h"

namespace demo {

namespace {

// The window animates in and a take changes the steps: one tap per look-and-settle.
constexpr float kSettle = 0.6f;
// A badge that stays lit with nothing to press is not opened again at once.
constexpr float kReopenAfter = 20.0f;
// The local store answers within a frame or two.
constexpr float kStoreWait = 3.0f;

}  // namespace

const TrackRules::Names TrackRules::kBattlePass{"BattlePassButton", "BattlePassBadge", "BattlePassWindow",
                                                {"TakeFreeStep", "TakePremiumStep"}, "CloseBattlePass",
                                                "BuyBattlePass", "BuyBattlePassWindow", "BuyPremiumPass", "CloseBuyPass"};
const TrackRules::Names TrackRules::kGloryRoad{"GloryRoadButton", "GloryRoadBadge", "GloryRoadWindow",
                                               {"TakeGloryStep"}, "CloseGloryRoad"};

bool TrackRules::Step(const Screen& screen, const TapFn& tap) {
    const bool settled = lastTapAt_ < 0 || screen.time - lastTapAt_ >= kSettle;
    const auto press = [&](const ScreenElement& e, const char* rule) {
        lastTapAt_ = screen.time;
        tap(e.center(), rule);
    };
    if (!screen.FindNamed(names_.window)) {
        const ScreenElement* button = screen.FindNamed(names_.button);
        if (closedAt_ >= 0 && screen.time - closedAt_ < kReopenAfter) return false;
        if (!button || !button->interactable || !screen.FindNamed(names_.badge) || !settled) return false;
        press(*button, names_.button);
        return true;
    }
    if (!settled) return true;
    // The premium pass's buy window: pay once, then it closes by itself.
    if (names_.buyWindow && screen.FindNamed(names_.buyWindow)) {
        const ScreenElement* pay = screen.FindNamed(names_.pay);
        if (pay && pay->interactable && !paying_) {
            paying_ = true;
            paidAt_ = screen.time;
            press(*pay, names_.pay);
            return true;
        }
        // A store that does not answer: the window is closed and the pass not bought.
        if (paying_ && screen.time - paidAt_ >= kStoreWait)
            if (const ScreenElement* back = screen.FindNamed(names_.buyClose); back && back->interactable) {
                paying_ = false;
                press(*back, names_.buyClose);
            }
        return true;
    }
    if (paying_) {
        paying_ = false;
        if (onPurchase) onPurchase();
    }
    for (const char* name : names_.takes)
        if (const ScreenElement* take = screen.FindNamed(name); take && take->interactable) {
            press(*take, name);
            return true;
        }
    if (names_.buyButton && !bought_)
        if (const ScreenElement* buy = screen.FindNamed(names_.buyButton); buy && buy->interactable) {
            bought_ = true;  // asked once per run, paid or not
            paying_ = false;
            press(*buy, names_.buyButton);
            return true;
        }
    if (const ScreenElement* close = screen.FindNamed(names_.close); close && close->interactable) {
        closedAt_ = screen.time;
        press(*close, names_.close);
        return true;
    }
    return true;
}

}  // namespace demo
