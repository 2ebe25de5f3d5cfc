#pragma once

namespace platform {

enum class AnimatorUpdateMode {
    Normal,          // each frame, scaled time
    UnscaledTime,    // each frame, real time
    AnimatePhysics,  // each physics step
};

}  // namespace platform
