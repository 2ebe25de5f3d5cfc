#pragma once

#include <string>

namespace platform {

// A named operation called on the object's components (GameObject::SendMessage)
// when a clip passes `time` seconds.
struct AnimationEvent {
    float time = 0;
    std::string functionName;
};

}  // namespace platform
