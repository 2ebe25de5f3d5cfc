/*
 * Wires the level together and keeps its state. Start hands each controller the partners it needs,
 * Update waits for the first release of the pointer, and ChangeState passes every change on to the
 * subscribers.
 */
#include "bonus/crowd/bonus_level3_manager.h"

#include "bonus/crowd/bonus_level3_camera_controller.h"
#include "bonus/crowd/bonus_level3_crowd_manager.h"
#include "bonus/crowd/bonus_level3_shoot_controller.h"
#include "bonus/crowd/bonus_level3_ui_manager.h"
#include "bonus/crowd/bonus_level3_archer_controller.h"
#include "platform/core/world.h"
#include "platform/input/input.h"

namespace Bonus_Level_3 {

void BonusLevel3_Manager::Start() {
    world().time().timeScale = 1;
    if (crowdManager) crowdManager->Init(*this);
    if (cameraController)
        cameraController->Init(*this, archerController.get(), crowdManager.get());
    if (shootController) shootController->Init(*this, cameraController.get());
    if (UIManager) UIManager->Init(*this, cameraController.get(), shootController.get(), crowdManager.get());
}

void BonusLevel3_Manager::Update() {
    // Once the level has begun, later releases change nothing.
    if (levelState != EBonusLevelState::WaitForStart) return;
    if (world().input().GetMouseButtonUp(0)) ChangeState(EBonusLevelState::Game);
}

void BonusLevel3_Manager::ChangeState(EBonusLevelState newState) {
    // Stored before the event is raised, so a handler that asks LevelState() already gets the new
    // value.
    levelState = newState;
    OnChangeState.Raise(newState);
}

}  // namespace Bonus_Level_3
