#include "demo/shop_rules.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace demo {

namespace {

// The page scrolls in over 1.2 s after the tab shows; a tap changes the page.
constexpr float kOpening = 1.4f;
constexpr float kSettle = 0.6f;
// The pop-up counts its amount up within a second.
constexpr float kCountUp = 1.2f;
// The local store answers within a frame or two; a page that never shows or a
// price that never comes is given up.
constexpr float kGiveUp = 4.0f;
constexpr int kMostDrags = 8;
constexpr int kMostReopenings = 2;

bool ShowsPrice(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) || c == '$'; });
}

const ScreenElement* Under(const Screen& screen, std::string_view name, std::string_view parent) {
    for (auto it = screen.elements.rbegin(); it != screen.elements.rend(); ++it)
        if (it->name == name && it->parent == parent) return &*it;
    return nullptr;
}

// Pressable now: inside the scroll view's sight (when given) and the topmost
// control at its own centre, so nothing lying over it takes the tap.
bool Reachable(const Screen& screen, const ScreenElement& e, const ScreenElement* viewport = nullptr) {
    if (!e.interactable || e.rect.width <= 1 || e.rect.height <= 1) return false;
    if (viewport && !viewport->Contains(e.center())) return false;
    return screen.ControlAt(e.center()) == &e;
}

bool SameRect(const platform::Rect& a, const platform::Rect& b) {
    return std::abs(a.x - b.x) < 0.5f && std::abs(a.y - b.y) < 0.5f && std::abs(a.width - b.width) < 0.5f &&
           std::abs(a.height - b.height) < 0.5f;
}

}  // namespace

bool ShopRules::Step(const Screen& screen, bool lobbyShows, const TapFn& tap, const DragFn& drag) {
    if (stage_ == Stage::Done) return false;
    if (const ScreenElement* popup = screen.FindNamed(kPopup); popup && stage_ != Stage::NotYet) {
        if (popupAt_ < 0) popupAt_ = screen.time;
        if (awaitingPopup_) {
            awaitingPopup_ = false;
            want_ = Want::FreeChest;
            if (onLine) onLine("shop: bought " + amount_ + " for " + price_);
        }
        if (screen.time - popupAt_ < kCountUp || (lastActAt_ >= 0 && screen.time - lastActAt_ < kSettle)) return true;
        if (const ScreenElement* button = Under(screen, kPopupButton, "Body"); button && Reachable(screen, *button)) {
            lastActAt_ = screen.time;
            tap(button->center(), "shop reward");
        }
        return true;
    }
    popupAt_ = -1;
    const ScreenElement* page = screen.FindNamed(kPage);
    switch (stage_) {
        case Stage::NotYet: {
            const ScreenElement* tab = screen.FindNamed(kTab);
            if (!lobbyShows || !tab || !Reachable(screen, *tab)) return false;
            stage_ = Stage::Opening;
            stageAt_ = lastActAt_ = screen.time;
            tap(tab->center(), "shop tab");
            return true;
        }
        case Stage::Opening:
            if (page) {
                stage_ = Stage::Shopping;
                stageAt_ = screen.time;
                return true;
            }
            if (screen.time - stageAt_ <= kGiveUp) return true;
            stage_ = Stage::Done;
            return false;
        case Stage::Shopping:
            if (!page) {
                // A reveal took the lobby to another page: back to the shop
                // for what is left, a few times at most.
                const ScreenElement* tab = screen.FindNamed(kTab);
                if (want_ != Want::Leave && reopenings_ < kMostReopenings && tab && Reachable(screen, *tab)) {
                    ++reopenings_;
                    stage_ = Stage::Opening;
                    stageAt_ = lastActAt_ = screen.time;
                    tap(tab->center(), "shop tab");
                    return true;
                }
                stage_ = Stage::Done;
                return false;
            }
            return Shop(screen, tap, drag);
        case Stage::Done: break;
    }
    return false;
}

bool ShopRules::Shop(const Screen& screen, const TapFn& tap, const DragFn& drag) {
    if (screen.time - stageAt_ < kOpening) return true;
    if (lastActAt_ >= 0 && screen.time - lastActAt_ < kSettle) return true;
    if (awaitingPopup_) {
        if (screen.time - lastActAt_ < kGiveUp) return true;
        awaitingPopup_ = false;  // the store said no: the visit goes on without it
        want_ = Want::FreeChest;
    }
    if (want_ == Want::Leave) return Leave(screen, tap);
    const ScreenElement* viewport = screen.FindNamed(kViewport);
    const bool coins = want_ == Want::CoinLot;
    const char* lot = coins ? kCoinLot : kChestLot;
    const ScreenElement* button = Under(screen, kLotButton, lot);
    const auto next = [&] {
        want_ = coins ? Want::FreeChest : Want::Leave;
        drags_ = 0;
        coveredAt_ = -1;
        lastTarget_ = {};
        return true;
    };
    if (!button || !viewport) return next();
    // A lot still gliding with the page is looked at again once it rests.
    const bool still = SameRect(button->rect, lastTarget_);
    lastTarget_ = button->rect;
    if (!still) return true;
    if (Reachable(screen, *button, viewport)) {
        if (coins) {
            if (!ShowsPrice(button->text)) return screen.time - stageAt_ < kGiveUp ? true : next();
            const ScreenElement* amount = Under(screen, kLotAmount, lot);
            amount_ = amount ? amount->text : std::string();
            price_ = button->text;
            awaitingPopup_ = true;
            lastActAt_ = screen.time;
            tap(button->center(), "shop buy coins");
            return true;
        }
        if (ContainsWord(button->text, "free")) {
            lastActAt_ = screen.time;
            tap(button->center(), "shop free chest");
            if (onLine) onLine("shop: free chest");
        }
        return next();
    }
    if (viewport->Contains(button->center())) {
        // In sight but under something else: that is answered first (or given up).
        if (coveredAt_ < 0) coveredAt_ = screen.time;
        return screen.time - coveredAt_ < kGiveUp ? true : next();
    }
    if (drags_ >= kMostDrags) return next();
    // Out of sight: the page is dragged by a strip of the view that holds no
    // control, towards the lot, by the distance between it and the view's middle.
    const platform::Vector2 middle = viewport->center();
    const float distance = std::clamp(middle.y - button->center().y, -viewport->rect.height * 0.4f,
                                      viewport->rect.height * 0.4f);
    if (std::abs(distance) < 1) return next();
    for (const float x : {viewport->rect.xMin() + 3, viewport->rect.xMax() - 3, middle.x}) {
        const platform::Vector2 from{x, middle.y - distance / 2}, to{x, middle.y + distance / 2};
        if (screen.ControlAt(from)) continue;
        ++drags_;
        lastActAt_ = screen.time;
        lastTarget_ = {};
        drag(from, to, "shop scroll");
        return true;
    }
    return next();
}

bool ShopRules::Leave(const Screen& screen, const TapFn& tap) {
    const ScreenElement* battle = screen.FindNamed("BattleTab");
    stage_ = Stage::Done;
    if (!battle || !Reachable(screen, *battle)) return false;
    tap(battle->center(), "shop leave");
    return true;
}

}  // namespace demo
