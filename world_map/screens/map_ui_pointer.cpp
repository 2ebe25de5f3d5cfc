/*
 * Raises false on enter and true on exit; mapFightButtonUI negates the value to set blockControl.
 */
#include "world_map/screens/map_ui_pointer.h"

#include "framework/log/print.h"

void mapUIPointer::OnPointerEnter(platform::PointerEventData&) {
    OnPointerAction.Raise(false);
    Print::Log("GET ON POINTER");
}

void mapUIPointer::OnPointerExit(platform::PointerEventData&) {
    OnPointerAction.Raise(true);
    Print::Log("GET OUT POINTER");
}
