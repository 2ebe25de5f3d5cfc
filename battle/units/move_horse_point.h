#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class Transform;
}

namespace Keldrath_Game {

class HorseAnimator;

// Rides a mounted unit to its point when it starts; the horse walks again
// half a second before it arrives.
class MoveHorsePoint : public platform::Component {
public:
    platform::Ref<platform::Transform> point;
    float moveTime = 1;
    platform::Ref<HorseAnimator> animator;
    bool setY = false;

    void Start() override;

private:
    platform::Routine Ride();
};

}  // namespace Keldrath_Game
