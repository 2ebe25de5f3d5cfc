#pragma once

#include <functional>

#include "platform/core/component.h"
#include "platform/tween/tween_handle.h"

namespace Template::Tweaks {

// Plays an interface tween forward or backward.
class UIAnimate : public platform::Component {
public:
    // Authored: each starts its tween on this object.
    std::function<platform::TweenHandle(UIAnimate&)> forward;
    std::function<platform::TweenHandle(UIAnimate&)> backward;

    void PlayForward();
    void PlayBackward();

private:
    platform::TweenHandle playing_;
};

}  // namespace Template::Tweaks
