#pragma once

namespace platform {

enum class AnimatorControllerParameterType {
    Float,
    Int,
    Bool,
    Trigger,  // a bool that a transition clears when it uses it
};

}  // namespace platform
