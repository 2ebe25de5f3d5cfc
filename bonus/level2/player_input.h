#pragma once

#include <functional>

#include "platform/core/routine.h"
#include "platform/math/vector3.h"

namespace BonusLevel2 {

class BonusLevel2Manager;

// Turns the finger held on the aim button into the archer's drag, every frame
// until it lets go.
class PlayerInput {
public:
    explicit PlayerInput(BonusLevel2Manager& manager) : manager_(manager) {}

    void StartAimButtonPointerDown(std::function<void(const platform::Vector3&)> onUpdatePlayer,
                                   std::function<void()> onUpdateCamera, std::function<void()> keyUpdate);
    void StartAimButtonPointerUp();
    [[nodiscard]] bool Running() const noexcept { return running_; }

private:
    [[nodiscard]] platform::Vector3 TouchPoint() const;
    platform::Routine Drag();

    BonusLevel2Manager& manager_;
    platform::RoutineHandle routine_;
    bool running_ = false;
    platform::Vector3 _startTouchPoint;
    std::function<void(const platform::Vector3&)> onUpdatePlayer_;
    std::function<void()> onUpdateCamera_, keyUpdate_;
};

}  // namespace BonusLevel2
