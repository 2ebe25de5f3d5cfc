#pragma once

namespace platform {

// Which point of the frame advances a tween.
enum class TweenUpdate {
    Normal,  // the frame's tween step (after routines, before the late steps)
    Late,    // after the late per-frame steps
    Fixed,   // each physics step
};

}  // namespace platform
