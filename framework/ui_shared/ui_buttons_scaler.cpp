/*
 * Keeps a bit set of the shown buttons and, after each change, moves them to the layout stored for
 * that set.
 */
#include "framework/ui_shared/ui_buttons_scaler.h"

#include "framework/ui_shared/ui_stacked_button.h"
#include "platform/core/transform.h"
#include "platform/ui/rect_transform.h"

namespace UI {

namespace {
std::int32_t Bits(UIButtonsScaler::EButtonFlags f) { return static_cast<std::int32_t>(f); }
}  // namespace

UIButtonsScaler::EButtonFlags UIButtonsScaler::AddButton(EButtonFlags flag) {
    // Flags combine as bits: Play (8) with Buy (16) gives 24, and adding a flag twice changes
    // nothing.
    buttons = static_cast<EButtonFlags>(Bits(buttons) | Bits(flag));
    UpdateButtonsScales();
    return buttons;
}

UIButtonsScaler::EButtonFlags UIButtonsScaler::RemoveButton(EButtonFlags flag) {
    buttons = static_cast<EButtonFlags>(Bits(buttons) & ~Bits(flag));
    UpdateButtonsScales();
    return buttons;
}

void UIButtonsScaler::UpdateButtonsScales() {
    for (const ButtonConfiguration& config : buttonConfigurations) {
        // The whole set must match, and the first match ends the search; a set without a
        // configuration leaves the buttons where they are.
        if (config.buttons != buttons) continue;
        // Positions pair with buttons by index, up to the shorter list; a missing entry is skipped
        // without shifting the others.
        for (std::size_t i = 0; i < config.positions.size() && i < list.size(); ++i) {
            platform::RectTransform* target = config.positions[i].get();
            UIStackedButton* button = list[i].get();
            platform::RectTransform* rect = button ? button->RectTransform() : nullptr;
            if (!target || !rect) continue;
            // Lay the rectangle out first, so the position set next is taken
            // as its new anchored position rather than replaced by it.
            rect->UpdateChain();
            rect->transform().SetPosition(target->transform().position());
            rect->SetSizeDelta(target->sizeDelta());
        }
        return;
    }
}

}  // namespace UI
