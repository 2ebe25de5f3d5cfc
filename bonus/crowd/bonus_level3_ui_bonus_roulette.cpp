/*
 * Hands the wheel's multiplier to the final screen, or does nothing if that screen is gone.
 */
#include "bonus/crowd/bonus_level3_ui_bonus_roulette.h"

#include "bonus/crowd/bonus_level3_ui_final_screen.h"

namespace Bonus_Level_3 {

void BonusLevel3_UIBonusRoulette::Pay(int multiplier) {
    if (auto* screen = finalScreen.get()) screen->UpdateReward(multiplier);
}

}  // namespace Bonus_Level_3
