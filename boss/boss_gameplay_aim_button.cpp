/*
 * Forwards presses and releases of the button to the UI manager, and ignores them when the
 * reference is empty.
 */
#include "boss/boss_gameplay_aim_button.h"

#include "boss/boss_gameplay_ui_manager.h"

void BossGameplay_AimButton::OnPointerDown(platform::PointerEventData& /*eventData*/) {
    if (auto* ui = screens.get()) ui->StartAimButtonPointerDown();
}

void BossGameplay_AimButton::OnPointerUp(platform::PointerEventData& /*eventData*/) {
    if (auto* ui = screens.get()) ui->StartAimButtonPointerUp();
}
