#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class Camera;
class Canvas;
}  // namespace platform

// A figure's level badge: a world-space label that faces the map camera. Its
// parent object is the one scaled in and out.
class mapUILookAt final : public platform::Component {
public:
    platform::Ref<platform::Camera> myCam;
    bool initialized = false;
    // Scale the badge with its distance to the camera (squared, over sizeDevider).
    bool constant = false;
    platform::Ref<platform::Canvas> canvas;
    float sizeDevider = 800;
    float startScale = 1;
    float startParentScale = 1;

    void Init(platform::Camera* camera, bool hideOnInit);
    void ShowHideLevel(bool show);
    void SetCanvasState(bool enabled);
    void SetCostantSize(bool value) { constant = value; }

    void LateUpdate() override;
};
