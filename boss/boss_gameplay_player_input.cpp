/*
 * Follows the pointer while the aim button is held and hands the drag to callbacks once a frame. A
 * press records the start point and launches a coroutine on the manager; Stop ends it on release
 * or when the level fails. The coroutine uses this object's fields, so the object must outlive it.
 */
#include "boss/boss_gameplay_player_input.h"

#include "boss/boss_gameplay_manager.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"

// Returns false and leaves out untouched when the manager or its drag camera is absent.
bool BossGameplay_PlayerInput::ToDragSpace(platform::Vector3 screen, platform::Vector3& out) const {
    BossGameplay_Manager* manager = _bossGameplayManager.get();
    platform::Camera* camera = manager ? manager->DragInputCamera() : nullptr;
    platform::Transform* space = manager ? manager->DragInputCameraTransform() : nullptr;
    if (!camera || !space) return false;
    out = space->InverseTransformPoint(camera->ScreenToWorldPoint(screen));
    return true;
}

// A second press during a drag moves the start point, but the callbacks of the first press stay in
// use.
void BossGameplay_PlayerInput::StartAimButtonPointerDown(std::function<void(platform::Vector3)> onUpdatePlayer,
                                                         std::function<void()> onUpdateCamera) {
    BossGameplay_Manager* manager = _bossGameplayManager.get();
    if (!manager) return;
    const platform::Vector3 pointer = manager->world().input().mousePosition();
    // Only x and y are copied; z keeps its initial 1, so all points are taken at the same depth.
    _mousePosition.x = pointer.x;
    _mousePosition.y = pointer.y;
    (void)ToDragSpace(_mousePosition, _startTouchPoint);
    // One chase of the drag however often the button is pressed.
    if (!drag_) drag_ = manager->StartCoroutine(Drag(std::move(onUpdatePlayer), std::move(onUpdateCamera)));
}

platform::Routine BossGameplay_PlayerInput::Drag(std::function<void(platform::Vector3)> onUpdatePlayer,
                                                 std::function<void()> onUpdateCamera) {
    for (;;) {
        BossGameplay_Manager* manager = _bossGameplayManager.get();
        if (!manager) co_return;
        const platform::Vector3 pointer = manager->world().input().mousePosition();
        _mousePosition.x = pointer.x;
        _mousePosition.y = pointer.y;
        platform::Vector3 c;
        if (ToDragSpace(_mousePosition, c)) {
            // The figure turns before the camera callback runs, so the camera can use the new
            // turn.
            if (onUpdatePlayer) onUpdatePlayer(DragDirection(_startTouchPoint, c));
            if (onUpdateCamera) onUpdateCamera();
        }
        co_await platform::NextFrame();
    }
}

void BossGameplay_PlayerInput::Stop() {
    if (BossGameplay_Manager* manager = _bossGameplayManager.get(); manager && drag_) manager->StopCoroutine(drag_);
    // Cleared even without a manager, so following() turns false and a new press can start.
    drag_ = {};
}
