/*
 * Sizes a bar's fill from a fraction and reads the fraction back from that size.
 */
#include "lobby/ui/lobby_ui_chest_window.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace Lobby {

void Lobby_UIChestWindow::Bar::UpdateBar(float fraction, const std::string& caption) {
    if (text) text->SetText(caption);
    if (!bar || !value) return;
    // A division by zero upstream arrives as infinity or NaN and shows an empty bar.
    const float f = std::isfinite(fraction) ? std::clamp(fraction, 0.0f, 1.0f) : 0.0f;
    // A 200 wide bar at 0.25 gets a 50 wide fill centred at -75.
    const float width = bar->rect().width * f;
    value->SetSizeDelta({width, value->sizeDelta().y});
    // Grows from the bar's left end.
    value->SetAnchoredPosition({(width - bar->rect().width) / 2, value->anchoredPosition().y});
}

float Lobby_UIChestWindow::Bar::Fraction() const {
    if (!bar || !value || bar->rect().width <= 0) return 0;
    return value->sizeDelta().x / bar->rect().width;
}

}  // namespace Lobby
