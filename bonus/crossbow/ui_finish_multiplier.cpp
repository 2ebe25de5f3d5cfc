/*
 * Passes the multiplier to the crossbow's UI manager when one is linked.
 */
#include "bonus/crossbow/ui_finish_multiplier.h"

#include "bonus/crossbow/bonus_level_ui_manager.h"

void UIFinishMultiplier::Pay(int multiplier) {
    if (auto* ui = _bonusLevelUIManager.get()) ui->UpdateReward(multiplier);
}
