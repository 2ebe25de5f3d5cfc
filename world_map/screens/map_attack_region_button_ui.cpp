/*
 * Passes a press on to the mapUIManager stored by Init, and does nothing when there is none.
 */
#include "world_map/screens/map_attack_region_button_ui.h"

#include "world_map/screens/map_ui_manager.h"

void mapAttackRegionButtonUI::PressAttackButton() {
    if (mapUIManager* m = uiManager.get()) m->PressAttackRegionButton();
}
