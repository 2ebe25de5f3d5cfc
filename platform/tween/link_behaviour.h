#pragma once

namespace platform {

// What a tween linked to a scene object does when that object goes inactive.
// Every linked tween is killed when its object is destroyed.
enum class LinkBehaviour {
    KillOnDestroy,   // keeps running while inactive
    PauseOnDisable,  // holds while inactive, resumes when active again
    KillOnDisable,
};

}  // namespace platform
