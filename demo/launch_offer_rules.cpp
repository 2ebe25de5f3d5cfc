/*
 * Closes a launch offer after two looks in a row find its close button in the same place.
 */
#include "demo/launch_offer_rules.h"

namespace demo {

bool LaunchOfferRules::Step(const Screen& screen, const TapFn& tap) {
    const ScreenElement* close = screen.FindNamed(kClose);
    if (!close) {
        // Forgetting the place makes the next offer prove its stillness afresh.
        lastClose_ = {};
        return false;
    }
    const bool still = close->rect.x == lastClose_.x && close->rect.y == lastClose_.y &&
                       close->rect.width == lastClose_.width && close->rect.height == lastClose_.height;
    lastClose_ = close->rect;
    if (!still || !close->interactable || screen.ControlAt(close->center()) != close) return true;
    tap(close->center(), "close launch offer");
    return true;
}

}  // namespace demo
