/*
 * Ties the FIGHT button to the screens and the camera rig: pointer events switch the rig's
 * blockControl, and a press goes on to mapUIManager.
 */
#include "world_map/screens/map_fight_button_ui.h"

#include "world_map/input/map_cam_parent.h"
#include "world_map/screens/map_ui_manager.h"
#include "world_map/screens/map_ui_pointer.h"

void mapFightButtonUI::Init(mapUIManager& manager, mapCamParent* rig) {
    uiManager = &manager;
    camParent = rig;
    // A non-zero id means the listener is already added, so a repeated Init does not subscribe
    // twice.
    if (mapUIPointer* pointer = myButtonPointer.get(); pointer && pointerListener_ == 0)
        pointerListener_ = pointer->OnPointerAction.Add(this, &mapFightButtonUI::PointerAction);
}

void mapFightButtonUI::PointerAction(bool left) {
    if (mapCamParent* rig = camParent.get()) rig->blockControl = !left;
}

void mapFightButtonUI::PressFightButton() {
    if (mapUIManager* m = uiManager.get()) m->PressFightButton();
}
