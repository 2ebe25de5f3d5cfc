/*
 * Ties a button's enabled state to its row's flag set, so that enabling or disabling it lays the
 * row out again.
 */
#include "framework/ui_shared/ui_stacked_button.h"

#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"

namespace UI {

void UIStackedButton::Awake() {
    if (!rectTransform) rectTransform = GetComponent<platform::RectTransform>();
}

void UIStackedButton::OnEnable() {
    if (buttonsScaler) (void)buttonsScaler->AddButton(flag);
}

void UIStackedButton::OnDisable() {
    if (buttonsScaler) (void)buttonsScaler->RemoveButton(flag);
}

}  // namespace UI
