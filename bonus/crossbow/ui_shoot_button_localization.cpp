/*
 * Sets the caption once at start; without a translation the English word is used, still followed
 * by the sprite.
 */
#include "bonus/crossbow/ui_shoot_button_localization.h"

#include "framework/localization/localization_manager.h"
#include "platform/ui/text.h"

namespace Bonus_Level {

void UIShootButtonLocalization::Start() {
    if (!text) return;
    text->SetText(Localization::LocalizationManager::Word("bonus1_shoot").value_or("Shoot") + "<sprite=15>");
}

}  // namespace Bonus_Level
