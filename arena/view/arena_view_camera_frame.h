#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class Camera;
}

namespace ArenaView {

// The part of the equipment screen the arena camera draws the fighter into:
// the camera's viewport follows this rectangle at any window size.
class ArenaViewCameraFrame : public platform::Component {
public:
    platform::Ref<platform::Camera> camera;

    void LateUpdate() override;
    // The camera's viewport for the rectangle as it lies now.
    void Fit();
};

}  // namespace ArenaView
