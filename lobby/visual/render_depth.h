#pragma once

#include "platform/core/component.h"

// Asks the camera on its object for a depth-and-normals texture while enabled
// (the effects that read the scene's depth draw from it).
class RenderDepth : public platform::Component {
public:
    void OnEnable() override;
};
