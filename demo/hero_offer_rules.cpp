#include "demo/hero_offer_rules.h"

#include <algorithm>
#include <cctype>

namespace demo {

namespace {

// A price reads as a currency sign or digits ("$8.99", "4,99 €").
bool ShowsPrice(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) || c == '$'; });
}

// The local store answers within a frame or two.
constexpr float kRetrySeconds = 3;

}  // namespace

bool HeroOfferRules::Step(const Screen& screen, const TapFn& tap) {
    const ScreenElement* buy = screen.FindNamed("BuyHeroButton");
    if (!buy) lastBuy_ = {};
    if (waiting_) {
        // A tap that found no button is tried again.
        if (buy && screen.time - tappedAt_ > kRetrySeconds) bought_ = waiting_ = false;
        if (buy && waiting_) return true;  // the store has not answered yet
    }
    if (waiting_) {
        waiting_ = false;
        if (onPurchase) onPurchase(label_, price_);
        return false;
    }
    if (!buy) return false;
    // The offer is read whole first: it stands still and its close button shows.
    const bool still = buy->rect.x == lastBuy_.x && buy->rect.y == lastBuy_.y &&
                       buy->rect.width == lastBuy_.width && buy->rect.height == lastBuy_.height;
    lastBuy_ = buy->rect;
    const ScreenElement* close = screen.FindNamed("CloseButton");
    if (!still || !close || !close->interactable) return true;
    if (!bought_ && buy->interactable && ShowsPrice(buy->text)) {
        const ScreenElement* name = screen.FindNamed("HeroName");
        label_ = name ? name->text : std::string();
        price_ = buy->text;
        bought_ = waiting_ = true;
        tappedAt_ = screen.time;
        tap(buy->center(), "buy hero");
        return true;
    }
    tap(close->center(), "close offer");
    return true;
}

}  // namespace demo
