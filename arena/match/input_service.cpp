/*
 * Polls the pointer each frame and turns it into the aim events: OnStartAim on a press, OnVertical
 * during a drag, then OnRiseArrow and OnDisable on release. isPressed ties a release to a press
 * seen here, and isPlayerReady, set from outside, gates the drag.
 */
#include "arena/match/input_service.h"

#include <cmath>

#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/pointer_event_data.h"

namespace Arena {

bool InputService::OverUI() {
    platform::PointerEventData data;
    const auto at = world().input().mousePosition();
    data.position = {at.x, at.y};
    for (auto& raycaster : raycasters) {
        platform::GraphicRaycaster* r = raycaster.get();
        if (!r) continue;
        // The buffer is reused, so an earlier raycaster's hits must not count for this one.
        raycastResults_.clear();
        r->Raycast(data, raycastResults_);
        if (!raycastResults_.empty()) return true;
    }
    return false;
}

void InputService::Update() {
    if (isControlsLocked) return;
    // Presses, drags and releases over the UI are its own.
    if (OverUI()) return;
    platform::Input& input = world().input();
    const bool pressed = input.GetMouseButtonDown(0);
    if (pressed && !isPressed) {
        OnStartAim.Raise();
        isPressed = true;
    }
    // The pointer's jump to where the finger lands is no drag.
    if (input.GetMouseButton(0) && !pressed) {
        const float axis = input.GetAxis("Mouse Y");
        if (std::abs(axis) > 0.01f && isPlayerReady) {
            OnVertical.Raise(axis * sense * world().time().deltaTime);
            isAim = true;
        }
    }
    if (input.GetMouseButtonUp(0) && isPressed) {
        // A drag that already moved the aim shoots even if readiness was withdrawn since. A
        // release with neither flag set raises just OnDisable.
        if (isAim || isPlayerReady) {
            OnRiseArrow.Raise();
            isAim = isPlayerReady = false;
        }
        isPressed = false;
        OnDisable.Raise();
    }
}

}  // namespace Arena
