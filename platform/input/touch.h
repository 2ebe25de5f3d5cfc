#pragma once

#include "platform/math/vector2.h"

namespace platform {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

// One finger on the screen during one frame. Positions are pixels with the
// origin at the bottom-left corner.
struct Touch {
    int fingerId = 0;
    Vector2 position{};
    Vector2 rawPosition{};     // where the finger went down
    Vector2 deltaPosition{};   // since the previous frame
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace platform
