/*
 * Hands the press to the loader once; without one, nothing is latched.
 */
#include "bonus/frame/ui_finish_button.h"

#include "framework/flow/loader_manager_base.h"

void UIFinishButton::QuitBonusLevel() {
    if (quitting_ || !loader) return;
    quitting_ = true;
    loader->LoadSync();
}
