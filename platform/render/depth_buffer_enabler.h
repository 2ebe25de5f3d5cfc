#pragma once

#include "platform/core/component.h"

namespace platform {

// Asked by the depth-buffer enabler whether the camera may keep rendering its
// depth texture; a game component on the camera's object answers.
class DepthBufferPermission {
public:
    virtual ~DepthBufferPermission() = default;
    [[nodiscard]] virtual bool IsCanEnable() = 0;
};

// The water shader's depth switch on a camera: when enabled it adds depth to
// the camera's depth-texture mode, and turns it off again (and itself) when a
// permission on the same object says no.
class DepthBufferEnabler final : public Component {
public:
    void OnEnable() override;
};

}  // namespace platform
