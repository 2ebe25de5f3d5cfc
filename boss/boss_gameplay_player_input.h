#pragma once

#include <functional>

#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/math/vector3.h"

class BossGameplay_Manager;

// Turns the drag on the screen into the direction the main figure applies as
// its turn: measured in the drag-input camera's space from where the press began.
class BossGameplay_PlayerInput {
public:
    void Initialize(BossGameplay_Manager& manager) { _bossGameplayManager = &manager; }
    void StartAimButtonPointerDown(std::function<void(platform::Vector3)> onUpdatePlayer,
                                   std::function<void()> onUpdateCamera);
    void StartAimButtonPointerUp() { Stop(); }
    void LevelFailed() { Stop(); }
    [[nodiscard]] bool following() const noexcept { return static_cast<bool>(drag_); }
    // The drag (pitch, yaw, 0) from the start point to `point`, both in the drag space.
    [[nodiscard]] static platform::Vector3 DragDirection(platform::Vector3 start, platform::Vector3 point) {
        return {start.y - point.y, point.x - start.x, 0};
    }

private:
    void Stop();
    [[nodiscard]] bool ToDragSpace(platform::Vector3 screen, platform::Vector3& out) const;
    platform::Routine Drag(std::function<void(platform::Vector3)> onUpdatePlayer, std::function<void()> onUpdateCamera);
    platform::Ref<BossGameplay_Manager> _bossGameplayManager;
    platform::RoutineHandle drag_;
    platform::Vector3 _startTouchPoint;
    platform::Vector3 _mousePosition{1, 1, 1};
};
