/*
 * Plays the ending through animator triggers and puts the bow away for a win and a loss alike.
 * Links that are not set are skipped.
 */
#include "bonus/crowd/bonus_level3_archer_controller.h"

#include "platform/animation/animator.h"
#include "platform/core/game_object.h"

namespace Bonus_Level_3 {

void BonusLevel3_ArcherController::Victory() {
    if (animator) animator->SetTrigger("Victory");
    if (bow) bow->SetActive(false);
}

void BonusLevel3_ArcherController::Defeat() {
    if (animator) animator->SetTrigger("Defeat");
    if (bow) bow->SetActive(false);
}

void BonusLevel3_ArcherController::SetActive(bool state) {
    if (archer) archer->SetActive(state);
}

}  // namespace Bonus_Level_3
