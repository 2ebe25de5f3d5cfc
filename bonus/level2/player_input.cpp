/*
 * Measures how far a held pointer has moved from where the press began. A coroutine run by the
 * manager passes that offset to the player callback in each frame, then calls the camera and key
 * callbacks, until pointer up stops it.
 */
#include "bonus/level2/player_input.h"

#include <utility>

#include "bonus/level2/bonus_level2_manager.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace BonusLevel2 {

platform::Vector3 PlayerInput::TouchPoint() const {
    const platform::Vector3 mouse = manager_.world().input().mousePosition();
    platform::Camera* camera = manager_.DragInputCamera();
    if (!camera) return {mouse.x, mouse.y, 0};
    // Depth 1 through the drag-input camera, in that camera's own space.
    return camera->transform().InverseTransformPoint(camera->ScreenToWorldPoint({mouse.x, mouse.y, 1}));
}

void PlayerInput::StartAimButtonPointerDown(std::function<void(const platform::Vector3&)> onUpdatePlayer,
                                            std::function<void()> onUpdateCamera, std::function<void()> keyUpdate) {
    onUpdatePlayer_ = std::move(onUpdatePlayer);
    onUpdateCamera_ = std::move(onUpdateCamera);
    keyUpdate_ = std::move(keyUpdate);
    _startTouchPoint = TouchPoint();
    // A new press during a drag replaces the callbacks and the start point, but the running
    // coroutine carries on, so two never run together.
    if (running_) return;
    running_ = true;
    routine_ = manager_.StartCoroutine(Drag());
}

void PlayerInput::StartAimButtonPointerUp() {
    if (!running_) return;
    running_ = false;
    manager_.StopCoroutine(routine_);
}

platform::Routine PlayerInput::Drag() {
    while (true) {
        const platform::Vector3 p = TouchPoint();
        // Vertical movement becomes pitch and horizontal movement yaw: going from (0, 0) to (0.1,
        // 0.2) gives (-0.2, 0.1, 0).
        if (onUpdatePlayer_)
            onUpdatePlayer_({_startTouchPoint.y - p.y, -(_startTouchPoint.x - p.x), 0});
        if (onUpdateCamera_) onUpdateCamera_();
        if (keyUpdate_) keyUpdate_();
        co_await platform::NextFrame();
    }
}

}  // namespace BonusLevel2
