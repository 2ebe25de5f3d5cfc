#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class Transform;
}

namespace Keldrath_Game {

// Floats a balloon to its point at the level's start.
class BaloonMove : public platform::Component {
public:
    platform::Ref<platform::Transform> point;
    float time = 1;

    void Start() override;
};

}  // namespace Keldrath_Game
