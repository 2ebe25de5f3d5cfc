/*
 * Toggles the canvas's sorting override across a frame boundary each time the component is enabled
 * or UpdateSorting is called.
 */
#include "framework/ui_shared/overrider_sorting_restarter.h"

#include "framework/log/print.h"
#include "platform/ui/canvas.h"

namespace UI {

void OverriderSortingRestarter::OnEnable() { UpdateSorting(); }

void OverriderSortingRestarter::UpdateSorting() {
    if (isActiveAndEnabled()) StartCoroutine(Restart());
}

platform::Routine OverriderSortingRestarter::Restart() {
    if (canvas) canvas->overrideSorting = false;
    co_await platform::NextFrame();
    // Tested again because the canvas may have gone during the wait.
    if (canvas) canvas->overrideSorting = true;
    Print::Log("update counter");
}

}  // namespace UI
